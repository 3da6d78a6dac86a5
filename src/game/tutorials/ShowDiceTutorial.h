// ShowDiceTutorial: after each throw (OnDiceThrowed) every registered die gets one more stopped callback;
// the first die to stop shows, once, a 400 x 400 hole at the mean position of the active dice (the sum over
// the active ones divided by all registered ones), the pressing hand on one of them drawn at random, and the
// step's text. OnClickDice completes the step; its end forgets the stopped dice and closes the overlay.
#pragma once

#include "game/tutorials/BaseTutorialData.h"

#include <set>

namespace Managements::Gameplay {
class RiggedDice;
} // namespace Managements::Gameplay

namespace Tutorials {

class ShowDiceTutorial final : public BaseTutorialData
{
public:
    using BaseTutorialData::BaseTutorialData;
    static constexpr std::string_view KIND = "ShowDiceTutorial";
    static constexpr float HOLE_SIZE = 400.0f;

    void StartTutorial(std::string levelName) override;
    void OnTutorialEnd() override;

    bool Shown() const { return _shown; }

private:
    void OnDiceThrowed();
    void OnDiceStopped(Managements::Gameplay::RiggedDice& dice);
    void OnClickDice();

    bool _shown = false;
    std::set<const Managements::Gameplay::RiggedDice*> _settledDice;
};

} // namespace Tutorials
