// StageTutorial (a menu step): once at least one stage has been passed, it waits for the current stage's card
// to be centred (OnChaageArea with the passed-stage count, which is the next stage to play), announces
// OnStageTutorialStarted with that index and lifts the Play button above the overlay with the hand on it.
// Play (OnPlayButtonClicked) completes the step; its end closes the overlay. With no stage passed nothing
// happens in this run.
#pragma once

#include "game/tutorials/BaseTutorialData.h"

#include <cstdint>

namespace Services::Abstraction {
class IWaveService;
} // namespace Services::Abstraction

namespace Tutorials {

class StageTutorial final : public BaseTutorialData
{
public:
    using BaseTutorialData::BaseTutorialData;
    static constexpr std::string_view KIND = "StageTutorial";
    static constexpr std::int32_t RequiredStage = 1;

    void Initialize(IServiceProvider* serviceProvider) override;
    void StartTutorial(std::string levelName) override;
    void OnTutorialEnd() override;

private:
    void OnChaageArea(std::int32_t index);
    void OnPlayButtonClicked();

    Services::Abstraction::IWaveService* _waveService = nullptr;
};

} // namespace Tutorials
