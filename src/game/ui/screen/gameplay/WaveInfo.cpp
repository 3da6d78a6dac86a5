/*
 * Moves one wave cell through its looks by swapping the slider's fill sprite and switching the
 * state objects on and off. SetData sets the starting look, ScaleUp makes the cell current, and
 * Done finishes it through a chain of slider tween, completion callback and delayed call.
 * _doneTask, set in that callback, keeps a later ScaleUp from turning a finished cell red again.
 */
#include "game/ui/screen/gameplay/WaveInfo.h"

#include "engine/tween/Tweens.h"

#include <fmt/format.h>

namespace UI::Screen::Gameplay {

void WaveInfo::SetParts(const Parts& parts)
{
    _waveNumberText = Engine::Ref<Engine::Label>(parts.waveNumberText);
    // Cleared so that a second call replaces the portraits instead of adding to them.
    _enemyImages.clear();
    for (Engine::Image* image : parts.enemyImages) {
        _enemyImages.emplace_back(image);
    }
    _done = Engine::Ref<Engine::SceneObject>(parts.done);
    _currentWave = Engine::Ref<Engine::SceneObject>(parts.currentWave);
    _undone = Engine::Ref<Engine::SceneObject>(parts.undone);
    _currentWaveLocation = Engine::Ref<Engine::SceneObject>(parts.currentWaveLocation);
    _sliderFillImage = Engine::Ref<Engine::Image>(parts.sliderFillImage);
    _greenFill = parts.greenFill;
    _blueFill = parts.blueFill;
    _redFill = parts.redFill;
    _slider = Engine::Ref<Engine::Slider>(parts.slider);
    // Looked up here as well as in Awake, so the accessor works whichever of the two runs first.
    _rectTransform = Engine::Ref<Engine::RectTransform>(Owner().GetComponent<Engine::RectTransform>());
}

void WaveInfo::Awake()
{
    _rectTransform = Engine::Ref<Engine::RectTransform>(Owner().GetComponent<Engine::RectTransform>());
}

void WaveInfo::SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(active);
    }
}

void WaveInfo::SetFill(const Engine::Sprite* sprite)
{
    if (Engine::Image* fill = _sliderFillImage.Get()) {
        fill->SetSprite(sprite);
    }
}

void WaveInfo::SetData(const Engine::Sprite* sprite, std::int32_t waveIndex)
{
    if (waveIndex == 0) {
        SetFill(_redFill);
        SetActive(_undone, false);
        SetActive(_currentWave, true);
    } else {
        // Only the fill changes here; the state objects are left as they are.
        SetFill(_blueFill);
    }
    for (const Engine::Ref<Engine::Image>& handle : _enemyImages) {
        if (Engine::Image* image = handle.Get()) {
            image->SetSprite(sprite);
            // Follows SetSprite because the native size is taken from the sprite just set.
            image->SetNativeSize();
        }
    }
    if (Engine::Label* text = _waveNumberText.Get()) {
        text->SetText(fmt::format("{0}", waveIndex + 1));
    }
}

void WaveInfo::Done(std::function<void()> action)
{
    Engine::Slider* slider = _slider.Get();
    // Without a slider the cell is not marked done and the action is not run.
    if (slider == nullptr) {
        return;
    }
    // The callback holds a Ref, not a bare pointer: if the cell is gone when the fill completes,
    // it returns without touching the cell or running the action.
    const Engine::Ref<WaveInfo> self(this);
    Engine::Tweens::SliderValue(*slider, 1.0f, FILL_DURATION).OnComplete([self, action = std::move(action)] {
        WaveInfo* cell = self.Get();
        if (cell == nullptr) {
            return;
        }
        cell->SetFill(cell->_greenFill);
        SetActive(cell->_currentWave, false);
        SetActive(cell->_done, true);
        // Set only when the fill completes, so a ScaleUp during those 0.45 s still treats the cell
        // as current.
        cell->_doneTask = true;
        // At normal speed the action runs about 0.45 + 0.1 = 0.55 s after Done was called. The
        // link ties the waiting call to the cell's lifetime.
        Engine::Tweens::DelayedCall(
            DONE_DELAY,
            [action] {
                if (action) {
                    action();
                }
            },
            true)
            .SetLink(*cell);
    });
}

void WaveInfo::ScaleUp()
{
    // A done cell skips this and keeps its green fill, but its marker still pulses below.
    if (!_doneTask) {
        SetFill(_redFill);
        SetActive(_undone, false);
        SetActive(_currentWave, true);
    }
    Engine::SceneObject* marker = _currentWaveLocation.Get();
    if (marker == nullptr) {
        return;
    }
    Engine::Sequence pulse = Engine::Tweens::NewSequence();
    pulse.Append(Engine::Tweens::Scale(marker->GetTransform(), PULSE_SCALE, PULSE_DURATION));
    pulse.Append(Engine::Tweens::Scale(marker->GetTransform(), 1.0f, PULSE_DURATION));
    // Linked to the marker it scales, not to the cell, so the pulse does not outlive its target.
    pulse.SetLink(*marker);
}

} // namespace UI::Screen::Gameplay
