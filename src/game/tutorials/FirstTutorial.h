// FirstTutorial: the opening text of the battle, at the top middle with tap to continue; the tap (at least
// 1 s after the text shows) completes the step.
#pragma once

#include "game/tutorials/BaseTutorialData.h"

namespace Tutorials {

class FirstTutorial final : public BaseTutorialData
{
public:
    using BaseTutorialData::BaseTutorialData;
    static constexpr std::string_view KIND = "FirstTutorial";

    void StartTutorial(std::string levelName) override;

private:
    void OnTextDone();
};

} // namespace Tutorials
