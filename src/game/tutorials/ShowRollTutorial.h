// ShowRollTutorial: the step's text at the top middle and the roll button lifted above the overlay, the hand
// on it; the roll (OnRollButtonClicked) completes the step, whose end closes the overlay.
#pragma once

#include "game/tutorials/BaseTutorialData.h"

namespace Tutorials {

class ShowRollTutorial final : public BaseTutorialData
{
public:
    using BaseTutorialData::BaseTutorialData;
    static constexpr std::string_view KIND = "ShowRollTutorial";

    void StartTutorial(std::string levelName) override;
    void OnTutorialEnd() override;

private:
    void OnRollButtonClicked();
};

} // namespace Tutorials
