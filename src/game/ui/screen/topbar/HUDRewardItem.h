// HUDRewardItem: one flying coin of a reward flight, pooled under "HUDCoinItem". Its flight waits 0.1 s,
// then moves to the destination's position over 0.8 s with a cubic ease-in and calls the landing; the
// flight's steps are tweens tied to this item (not routines of the task runner, whose routines live on the
// runner's object), so a coin given back or destroyed in the air never lands.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "voskari/pool_system/abstraction/IPoolable.h"

#include <functional>
#include <string>
#include <string_view>

namespace UI::Screen::TopBar {

class HUDRewardItem final : public Engine::Component, public Voskari::PoolDomain::Abstraction::IPoolable
{
public:
    static constexpr std::string_view POOL_NAME = "HUDCoinItem";
    static constexpr float MOVEMENT_DELAY = 0.1f;
    static constexpr float MOVEMENT_DURATION = 0.8f;

    std::string PoolName() const override { return std::string(POOL_NAME); }
    void OnPopOut() override {}
    void OnPushBack() override;

    // The index of the coin in its flight.
    int SortingNum = 0;

    // Flies to the destination's position (read when the move starts); onArrived runs once on arrival.
    void Fly(Engine::SceneObject& destination, std::function<void(HUDRewardItem&)> onArrived);
};

} // namespace UI::Screen::TopBar
