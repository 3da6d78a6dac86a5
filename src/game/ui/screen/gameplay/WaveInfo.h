// WaveInfo: one cell of the wave bar: the wave's number, its enemy's portrait, a slider that fills when the
// wave falls, and three state objects (done, current, waiting). A cell goes waiting (blue fill) -> current
// (red fill, the current object shown, a pulse) -> done (slider full, green fill, the done object shown).
//   SetData  wave index 0 starts as the current wave; the others keep their authored (waiting) look. Every
//            portrait image gets the sprite at its native size; the number is index + 1.
//   Done     fills the slider over 0.45 s, then turns green and done, and runs the action 0.1 s later (on
//            unscaled time, so a paused battle does not hold it).
//   ScaleUp  makes a cell that is not done the current one, and pulses its marker 1.1 -> 1 (0.2 s each way).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace UI::Screen::Gameplay {

class WaveInfo final : public Engine::Component
{
public:
    static constexpr float FILL_DURATION = 0.45f;
    static constexpr float DONE_DELAY = 0.1f;
    static constexpr float PULSE_SCALE = 1.1f;
    static constexpr float PULSE_DURATION = 0.2f;

    struct Parts
    {
        Engine::Label* waveNumberText = nullptr;
        std::vector<Engine::Image*> enemyImages;
        Engine::SceneObject* done = nullptr;
        Engine::SceneObject* currentWave = nullptr;
        Engine::SceneObject* undone = nullptr;
        Engine::SceneObject* currentWaveLocation = nullptr;
        Engine::Image* sliderFillImage = nullptr;
        const Engine::Sprite* greenFill = nullptr;
        const Engine::Sprite* blueFill = nullptr;
        const Engine::Sprite* redFill = nullptr;
        Engine::Slider* slider = nullptr;
    };

    // Template set-up.
    void SetParts(const Parts& parts);

    void SetData(const Engine::Sprite* sprite, std::int32_t waveIndex);
    void Done(std::function<void()> action);
    void ScaleUp();
    // Null when the cell has none.
    Engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }

    bool IsDone() const { return _doneTask; }
    Engine::Label* WaveNumberText() const { return _waveNumberText.Get(); }
    Engine::Image* SliderFillImage() const { return _sliderFillImage.Get(); }
    Engine::Slider* GetSlider() const { return _slider.Get(); }
    Engine::SceneObject* DoneObject() const { return _done.Get(); }
    Engine::SceneObject* CurrentWaveObject() const { return _currentWave.Get(); }
    Engine::SceneObject* UndoneObject() const { return _undone.Get(); }
    Engine::SceneObject* CurrentWaveLocation() const { return _currentWaveLocation.Get(); }
    const std::vector<Engine::Ref<Engine::Image>>& EnemyImages() const { return _enemyImages; }

protected:
    void Awake() override;

private:
    void SetFill(const Engine::Sprite* sprite);
    static void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active);

    Engine::Ref<Engine::Label> _waveNumberText;
    std::vector<Engine::Ref<Engine::Image>> _enemyImages;
    Engine::Ref<Engine::SceneObject> _done;
    Engine::Ref<Engine::SceneObject> _currentWave;
    Engine::Ref<Engine::SceneObject> _undone;
    Engine::Ref<Engine::SceneObject> _currentWaveLocation;
    Engine::Ref<Engine::Image> _sliderFillImage;
    const Engine::Sprite* _greenFill = nullptr;
    const Engine::Sprite* _blueFill = nullptr;
    const Engine::Sprite* _redFill = nullptr;
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    bool _doneTask = false;
};

} // namespace UI::Screen::Gameplay
