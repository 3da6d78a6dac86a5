// CustomToggle: an on/off switch drawn as two images (one shown while on, the other while off) with an
// animated knob. A tap flips the value, plays the clip towards the new state ("EnableToggleAnimation" when
// switching on, "DisableToggleAnimation" when switching off) and reports the new value. SetState poses the
// switch at the end of the matching clip without playing it and reports nothing.
//
// The parts are scene set-up (given once), kept by handle; a missing animation or button leaves that part
// out, and the images are switched only when both are there. The tap is bound when the button is given,
// to this component, so it ends with it; a tap before AddListener flips the switch and reports to no one.
#pragma once

#include "engine/anim/ClipAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string_view>

namespace UI::Tools {

class CustomToggle final : public Engine::Component
{
public:
    static constexpr std::string_view ENABLE_TOGGLE_ANIMATION = "EnableToggleAnimation";
    static constexpr std::string_view DISABLE_TOGGLE_ANIMATION = "DisableToggleAnimation";

    void SetParts(Engine::ClipAnimation* animation, Engine::Button* button, Engine::SceneObject* enableImage,
                  Engine::SceneObject* disableImage);

    // Keeps the callback the taps report to (a later call replaces it).
    void AddListener(std::function<void(bool)> callback);
    void SetState(bool value);
    bool Value() const { return _value; }
    void EnabledImageActivation(bool state);
    void DisabledImageActivation(bool state);

    Engine::Button* GetButton() const { return _button.Get(); }

private:
    void OnClick();
    void ShowImages();

    Engine::Ref<Engine::ClipAnimation> _animation;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::SceneObject> _enableImage;
    Engine::Ref<Engine::SceneObject> _disableImage;
    std::function<void(bool)> _onChange;
    bool _value = false;
};

} // namespace UI::Tools
