// TutorialUi: the tutorial overlay, one screen-space layer kept across scene loads that the tutorial
// service drives. It holds a text panel placed at one of four anchors, an optional dark backdrop, a
// full-screen tap button, holes around world objects with a pressing hand, and the focus that lifts one
// interface object above the overlay with a pointing hand.
//
// Taps while the overlay shows: the overlay covers the whole screen (its root image, or its full-screen tap
// button under it), so the game beneath takes no tap; only a focused object (TutorialUiFocus), drawn and
// hit above the overlay, takes its own taps. A tap on the overlay counts once at least 1 s of unscaled time
// has passed since the last text appeared: it finishes a plain text, and a hint unless the hint waits for
// its action (then only HideTutorial closes it). A disabled tap button still covers the screen; it only
// stops finishing texts. A hint that is not tap-to-skip covers nothing: taps reach the game under it.
//
// OnTutorialDone closes everything (holes, focus, hands, panel, root) and then calls the remembered done
// callback once; ForgetCallback drops it unheard (the service does so when it goes).
//
// Lifetime: the newest overlay wins. When one wakes while another is live, the older one is destroyed
// (each first scene builds its own, for its own container) and this one becomes TUTORIAL_UI and is kept
// across scene loads. It keeps nothing of a container but the event bus it was initialised with.
#pragma once

#include "engine/delegate/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/tutorials/ETextPanelPosition.h"
#include "game/tutorials/TutorialUiFocus.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Animator;
class Button;
class Image;
class Label;
class RectTransform;
class Renderer;
class SceneObject;
class Transform;
} // namespace Engine

namespace Tutorials {
class BaseTutorialData;
} // namespace Tutorials

namespace UI::Tutorial {

class TutorialUi final : public Engine::Component
{
public:
    using Action = Engine::Delegate<void()>;
    using ETextPanelPosition = ::Tutorials::ETextPanelPosition;
    using IServiceProvider = Voskari::DependencyInjection::Abstraction::IServiceProvider;

    static constexpr double TAP_DELAY = 1.0;
    static constexpr float HOLE_SCALE = 10.0f;
    static constexpr float HOLE_DURATION = 0.4f;
    // A hand this close to the bottom (interface units) points down from above its target instead.
    static constexpr float HAND_FLIP_MARGIN = 300.0f;

    struct UIPositions
    {
        ETextPanelPosition TextPanelPosition = ETextPanelPosition::MiddleTop;
        Engine::RectTransform* RectTransform = nullptr;
    };

    struct Parts
    {
        Engine::SceneObject* root = nullptr;
        Engine::Image* rootImage = nullptr;
        Engine::SceneObject* tapToContinue = nullptr;
        Engine::Label* text = nullptr;
        Engine::Button* button = nullptr;
        Engine::RectTransform* holesRoot = nullptr;
        Engine::RectTransform* uiArrow = nullptr;
        Engine::RectTransform* uiArrowHold = nullptr;
        std::string holeTemplate; // a template whose root carries an Image
        Engine::Image* blackScreen = nullptr;
        Engine::RectTransform* textPanel = nullptr;
        Engine::SceneObject* blocker = nullptr;
        std::vector<UIPositions> positions;
        Engine::Animator* animator = nullptr;
    };

    // Scene set-up.
    void SetParts(const Parts& parts);

    // The live overlay, or null.
    static TutorialUi* TUTORIAL_UI() { return _instance.Get(); }

    void Initialize(IServiceProvider* serviceProvider);

    void ShowText(const std::string& text, Action onTutorialDone, ETextPanelPosition position);
    void ShowText(const std::string& text, ETextPanelPosition position, bool blackScreen);
    void ShowText(::Tutorials::BaseTutorialData& tutorialData, Action onTutorialDone,
                  ETextPanelPosition position, bool tapToSkip);
    void ShowHintText(const std::string& text, Action onTutorialDone, ETextPanelPosition position,
                      bool waitForHintAction, bool tapToSkip);
    // A hole of size (interface units) around the world point, the pressing hand at handPosition once the
    // hole has opened. Nothing happens without a main camera or for a point behind it.
    void AddWorldHole(Engine::Vector3 worldPosition, Engine::Vector3 handPosition, Engine::Vector2 size,
                      Action onTutorialDone);
    void AddWorldHole(Engine::Vector3 worldPosition, Engine::Vector3 handPosition,
                      const Engine::Renderer& renderer, Action onTutorialDone);
    void ShowUiObject(Engine::SceneObject& target, Engine::Transform* arrow, bool isTapToSkip, bool follow,
                      bool showText);
    void OnTutorialDone();
    void OnButtonClick();
    void ForgetCallback() { _onTutorialDone = {}; }

    // The label's text for a text with the "[green]" markup.
    static std::string UpdateText(std::string_view text);

    // What the game, tests and scripts read.
    bool BlockGameplay() const;
    bool IsTextShown() const;
    std::string Text() const;
    std::size_t HoleCount() const;
    bool IsHandShown() const;
    bool IsPressingHandShown() const;
    bool IsBlackScreenShown() const;
    bool IsTapToContinueShown() const;
    Engine::SceneObject* FocusTarget() const { return _focus.Target(); }
    Engine::Button* Button() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowPanel(ETextPanelPosition position);
    // Whether the full-screen tap button takes the taps that reach the overlay.
    void SetTapCover(bool covers);
    void PlayOpen();
    void SetText(const std::string& text);
    void ShowPressingHand(Engine::Vector3 handPosition);
    void PlaceHandAt(const Engine::Transform& arrow);
    bool OverlayPointOf(Engine::Vector2 screen, Engine::Vector3& world) const;
    static void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active);

    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<Engine::Image> _rootImage;
    Engine::Ref<Engine::SceneObject> _tapToContinue;
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::RectTransform> _holesRoot;
    Engine::Ref<Engine::RectTransform> _uiArrow;
    Engine::Ref<Engine::RectTransform> _uiArrowHold;
    std::string _holeTemplate;
    Engine::Ref<Engine::Image> _blackScreen;
    Engine::Ref<Engine::RectTransform> _textPanel;
    Engine::Ref<Engine::SceneObject> _blocker;
    std::vector<UIPositions> _positions;
    std::vector<Engine::Ref<Engine::RectTransform>> _positionRects;
    Engine::Ref<Engine::Animator> _animator;

    Action _onTutorialDone;
    double _lastTime = -1000.0;
    bool _isHintText = false;
    bool _waitForHintAction = false;
    bool _followUiTarget = false;
    Engine::Ref<Engine::SceneObject> _arrowTarget; // the arrow transform's object
    // Of the step whose texts are shown (kept as values: the step belongs to the service).
    bool _hasStep = false;
    bool _stepHasTexts = false;
    bool _stepWaitsForAction = false;
    int _textIndex = 0;
    TutorialUiFocus _focus;
    std::vector<Engine::Ref<Engine::SceneObject>> _holes;
    std::vector<Engine::Tween> _tweens;
    IServiceProvider* _serviceProvider = nullptr;
    bool _buttonBound = false;

    static Engine::Ref<TutorialUi> _instance;
};

} // namespace UI::Tutorial
