// BloodEffect: the full-screen flash of the battle interface: red (1, 0, 0, 1) on ShowDamageEffect, green
// (0, 1, 0, 1) on ShowHealthEffect. A flash fades the group in to 1 over 0.25 s (cubic in-out) and out to
// 0 over 0.25 s (sine out), as the sequence "BloodEffectTween"; a flash asked for while one plays is
// ignored. The flash colour tints a full-screen picture drawn at a third of its opacity, so the board
// stays visible through it. The group starts at alpha 0 and never takes taps. Subscriptions and the sequence end with this
// component.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/Fwd.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <memory>
#include <string_view>

namespace Engine {
class CanvasGroup;
class Image;
struct Color;
} // namespace Engine

namespace UI::Gameplay {

class BloodEffect final : public Engine::Component
{
public:
    static constexpr float FADE_SECONDS = 0.25f;
    static constexpr std::string_view TWEEN_ID = "BloodEffectTween";

    // Template data.
    void Configure(Engine::CanvasGroup* canvasGroup, Engine::Image* image);
    void Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider);
    void Flash(Engine::Color color);
    bool IsFlashing() const { return _sequence.IsActive(); }

protected:
    void OnDestroy() override;

private:
    void OnDamage();
    void OnHeal();

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Image> _image;
    Engine::Sequence _sequence;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
};

} // namespace UI::Gameplay
