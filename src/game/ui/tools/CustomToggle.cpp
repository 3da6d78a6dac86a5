/*
 * Keeps one boolean in step with a knob clip and two images. A tap goes through OnClick, which
 * plays and reports, while SetState only poses; both finish in ShowImages, which draws whatever
 * _value holds by then.
 */
#include "game/ui/tools/CustomToggle.h"

#include <string>
#include <utility>

namespace UI::Tools {

void CustomToggle::SetParts(Engine::ClipAnimation* animation, Engine::Button* button,
                            Engine::SceneObject* enableImage, Engine::SceneObject* disableImage)
{
    _animation = Engine::Ref<Engine::ClipAnimation>(animation);
    _button = Engine::Ref<Engine::Button>(button);
    _enableImage = Engine::Ref<Engine::SceneObject>(enableImage);
    _disableImage = Engine::Ref<Engine::SceneObject>(disableImage);
    if (button != nullptr) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &CustomToggle::OnClick));
    }
}

void CustomToggle::AddListener(std::function<void(bool)> callback)
{
    _onChange = std::move(callback);
}

void CustomToggle::OnClick()
{
    const bool wasOn = _value;
    _value = !_value;
    if (Engine::ClipAnimation* animation = _animation.Get()) {
        animation->Play(wasOn ? DISABLE_TOGGLE_ANIMATION : ENABLE_TOGGLE_ANIMATION);
    }
    if (_onChange) {
        _onChange(_value);
    }
    // Drawn after the callback, so if the callback calls SetState, the images follow the value it
    // left.
    ShowImages();
}

void CustomToggle::SetState(bool value)
{
    _value = value;
    if (Engine::ClipAnimation* animation = _animation.Get()) {
        const std::string_view clip = value ? ENABLE_TOGGLE_ANIMATION : DISABLE_TOGGLE_ANIMATION;
        // Jumping to the clip's full length and sampling there gives the finished pose at once.
        // Stop comes first, so that a clip still playing from a tap does not go on moving the
        // knob.
        animation->Stop();
        animation->SetTime(clip, animation->ClipLength(clip));
        animation->Sample();
    }
    ShowImages();
}

void CustomToggle::ShowImages()
{
    if (_enableImage.Get() == nullptr || _disableImage.Get() == nullptr) {
        return;
    }
    EnabledImageActivation(_value);
    DisabledImageActivation(!_value);
}

void CustomToggle::EnabledImageActivation(bool state)
{
    if (Engine::SceneObject* image = _enableImage.Get()) {
        image->SetActive(state);
    }
}

void CustomToggle::DisabledImageActivation(bool state)
{
    if (Engine::SceneObject* image = _disableImage.Get()) {
        image->SetActive(state);
    }
}

} // namespace UI::Tools
