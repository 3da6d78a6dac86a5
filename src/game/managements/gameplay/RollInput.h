// RollInput: the battle's roll button until the battle interface has its own. A click broadcasts
// OnRollButtonClicked; the button is not interactable from the click until the dice have landed and their
// sum is announced (OnShowHighlight).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/managements/core/ISetuppable.h"

#include <cstdint>
#include <string_view>

namespace Engine {
class Button;
} // namespace Engine

namespace Voskari::EventDomain::Abstraction {
class IEvent;
} // namespace Voskari::EventDomain::Abstraction

namespace Managements::Gameplay {

class RiggedDice;

class RollInput final : public Engine::Component, public Managements::Core::ISetuppable
{
public:
    static constexpr std::string_view BUTTON_NAME = "RollButton";

    void SetButton(Engine::Button* button);

    void Initialize(IServiceProvider* serviceProvider) override;
    void Setup() override;

private:
    void OnClick();
    void OnShowHighlight(RiggedDice* dice, std::int32_t sum);

    Engine::Ref<Engine::Button> _button;
    Voskari::EventDomain::Abstraction::IEvent* _event = nullptr;
};

} // namespace Managements::Gameplay
