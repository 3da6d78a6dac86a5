/*
 * Drives one overlay through show calls that switch on the parts they need and one closing
 * routine, OnTutorialDone, that puts everything back and then reports to the stored callback. The
 * text, hint and hole calls replace that callback, while ShowUiObject leaves it alone. Scene parts
 * are looked up through references on each use, so a part that is absent is skipped. Holes and
 * hands get their places through OverlayPointOf, which keeps them on the same plane. SetParts has
 * to run before anything can be seen, and Initialize before a step is shown, because the step is
 * handed the stored provider.
 */
#include "game/tutorials/TutorialUi.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorials/BaseTutorialData.h"

#include <array>
#include <utility>

namespace UI::Tutorial {

Engine::Ref<TutorialUi> TutorialUi::_instance;

namespace {

// Precondition: from is not empty. An empty pattern is found at every position, and the loop would
// never end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // The search goes on behind the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

void TutorialUi::SetParts(const Parts& parts)
{
    _root = Engine::Ref<Engine::SceneObject>(parts.root);
    _rootImage = Engine::Ref<Engine::Image>(parts.rootImage);
    _tapToContinue = Engine::Ref<Engine::SceneObject>(parts.tapToContinue);
    _text = Engine::Ref<Engine::Label>(parts.text);
    _button = Engine::Ref<Engine::Button>(parts.button);
    _holesRoot = Engine::Ref<Engine::RectTransform>(parts.holesRoot);
    _uiArrow = Engine::Ref<Engine::RectTransform>(parts.uiArrow);
    _uiArrowHold = Engine::Ref<Engine::RectTransform>(parts.uiArrowHold);
    _holeTemplate = parts.holeTemplate;
    _blackScreen = Engine::Ref<Engine::Image>(parts.blackScreen);
    _textPanel = Engine::Ref<Engine::RectTransform>(parts.textPanel);
    _blocker = Engine::Ref<Engine::SceneObject>(parts.blocker);
    _positions = parts.positions;
    // Rebuilt from scratch because ShowPanel pairs _positionRects[i] with _positions[i]; leftovers
    // from an earlier call would shift the pairs. Only the references are followed later, never
    // the raw pointers in _positions, so an anchor that is gone is noticed.
    _positionRects.clear();
    for (const UIPositions& position : parts.positions) {
        _positionRects.emplace_back(position.RectTransform);
    }
    _animator = Engine::Ref<Engine::Animator>(parts.animator);
    // Bound a single time however often the parts are set; a second listener would make one tap
    // count twice.
    if (Engine::Button* button = _button.Get(); button != nullptr && !_buttonBound) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &TutorialUi::OnButtonClick));
        _buttonBound = true;
    }
    // Awake hides the root too, but it can do so only if the parts are already set. Between the
    // two calls the overlay starts hidden in either order.
    SetActive(_root, false);
}

void TutorialUi::Awake()
{
    // The older overlay's callback is dropped before the object is destroyed, so its owner does
    // not hear of a tutorial that was replaced rather than finished.
    if (TutorialUi* older = _instance.Get(); older != nullptr && older != this) {
        older->ForgetCallback();
        GetWorld().Destroy(older->Owner());
    }
    _instance = Engine::Ref<TutorialUi>(this);
    // Detached from its parent first, so that the overlay does not go away together with an object
    // of the scene it was built in.
    Owner().GetTransform().SetParent(nullptr, true);
    GetWorld().KeepAcrossLoads(Owner());
    SetActive(_root, false);
}

void TutorialUi::OnDestroy()
{
    _onTutorialDone = {};
    // The focused object belongs to the game's interface, not to the overlay, and would otherwise
    // stay lifted after the overlay is gone.
    _focus.DisableFocus();
    for (Engine::Tween& tween : _tweens) {
        tween.Kill();
    }
}

void TutorialUi::Initialize(IServiceProvider* serviceProvider)
{
    _serviceProvider = serviceProvider;
}

void TutorialUi::SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(active);
    }
}

std::string TutorialUi::UpdateText(std::string_view text)
{
    std::string shown(text);
    // The closing tags are written in the reverse order of the opening ones, so size stays nested
    // inside colour. Text without the markup passes through unchanged.
    ReplaceAll(shown, "[green]", "<color=#32cd32><size=45>");
    ReplaceAll(shown, "[/green]", "</size></color>");
    return shown;
}

void TutorialUi::SetText(const std::string& text)
{
    if (Engine::Label* label = _text.Get()) {
        label->SetText(UpdateText(text));
    }
}

void TutorialUi::ShowPanel(ETextPanelPosition position)
{
    Engine::RectTransform* panel = _textPanel.Get();
    if (panel == nullptr) {
        return;
    }
    panel->Owner().SetActive(true);
    // The first entry for the wanted position with a live anchor wins. If there is none, the panel
    // is still shown, at the place it had before.
    for (std::size_t i = 0; i < _positions.size() && i < _positionRects.size(); ++i) {
        const Engine::RectTransform* anchor = _positionRects[i].Get();
        if (_positions[i].TextPanelPosition != position || anchor == nullptr) {
            continue;
        }
        panel->SetAnchorMin(anchor->AnchorMin());
        panel->SetAnchorMax(anchor->AnchorMax());
        panel->SetPivot(anchor->Pivot());
        panel->SetAnchoredPosition(anchor->AnchoredPosition());
        break;
    }
}

void TutorialUi::PlayOpen()
{
    if (Engine::Animator* animator = _animator.Get()) {
        animator->Play("Open");
    }
}

// The common part of the step and plain text calls; it touches neither the callback nor the tap
// button.
void TutorialUi::ShowText(const std::string& text, ETextPanelPosition position, bool blackScreen)
{
    ShowPanel(position);
    // Starts the tap delay. With TAP_DELAY at 1.0, a text shown at 12.0 s ignores a tap at 12.9 s
    // and accepts one at 13.0 s. Unscaled time keeps this working while the game is paused or
    // slowed.
    _lastTime = Engine::Time::UnscaledTime();
    SetActive(_root, true);
    PlayOpen();
    SetText(text);
    ++_textIndex;
    if (Engine::Image* backdrop = _blackScreen.Get()) {
        backdrop->Owner().SetActive(blackScreen);
    }
    // The mark is off by default here; the overloads that take a callback set it after this call,
    // and doing it before would be undone.
    SetActive(_tapToContinue, false);
    if (Engine::Image* image = _rootImage.Get()) {
        image->SetEnabled(false);
    }
}

// Shows a step's first text. A step without texts either waits for its action, and then no text
// appears here, or has nothing to wait for and is finished at once.
void TutorialUi::ShowText(::Tutorials::BaseTutorialData& tutorialData, Action onTutorialDone,
                          ETextPanelPosition position, bool tapToSkip)
{
    const std::vector<std::string> texts = tutorialData.TutorialTexts();
    // These three values outlive the call: the plain text overload reads them later to decide
    // whether to show its text.
    _hasStep = true;
    _stepHasTexts = !texts.empty();
    _stepWaitsForAction = tutorialData.WaitForAction();
    // Stored before the step is initialised, so a finish that is reached from inside Initialize
    // already has its callback.
    _onTutorialDone = std::move(onTutorialDone);
    ShowPanel(position);
    tutorialData.Initialize(_serviceProvider);
    if (Engine::Button* button = _button.Get()) {
        button->SetEnabled(tapToSkip);
    }
    _textIndex = 0;
    if (!texts.empty()) {
        ShowText(texts.front(), position, true);
        // The mark tells the player that a tap goes on.
        SetActive(_tapToContinue, tapToSkip && _onTutorialDone);
    } else if (!_stepWaitsForAction) {
        OnTutorialDone();
    }
}

// What happens depends on the step shown last. If it had texts, the new text is shown; if it had
// none but waits for an action, only the callback and the panel change; otherwise, also when no
// step was shown yet, the overlay finishes at once.
void TutorialUi::ShowText(const std::string& text, Action onTutorialDone, ETextPanelPosition position)
{
    _onTutorialDone = std::move(onTutorialDone);
    ShowPanel(position);
    _textIndex = 0;
    if (_hasStep && _stepHasTexts) {
        ShowText(text, position, true);
    } else if (!(_hasStep && _stepWaitsForAction)) {
        OnTutorialDone();
    }
    // After an immediate finish the callback has been used up, so the mark stays off, unless that
    // callback itself started something with a callback of its own.
    SetActive(_tapToContinue, static_cast<bool>(_onTutorialDone));
}

// Shows a text outside any step. tapToSkip decides the backdrop, the root image, the tap cover and
// the mark together, while waitForHintAction only decides whether an accepted tap closes the hint.
void TutorialUi::ShowHintText(const std::string& text, Action onTutorialDone, ETextPanelPosition position,
                              bool waitForHintAction, bool tapToSkip)
{
    ShowPanel(position);
    if (Engine::Image* backdrop = _blackScreen.Get()) {
        backdrop->Owner().SetActive(tapToSkip);
    }
    if (Engine::Image* image = _rootImage.Get()) {
        image->SetEnabled(tapToSkip);
    }
    // A hint that is not tapped away lets the taps through to the game (the trap hint waits for the roll).
    SetTapCover(tapToSkip);
    _onTutorialDone = std::move(onTutorialDone);
    _waitForHintAction = waitForHintAction;
    _lastTime = Engine::Time::UnscaledTime();
    SetActive(_root, true);
    PlayOpen();
    SetText(text);
    _isHintText = true;
    SetActive(_tapToContinue, tapToSkip);
}

void TutorialUi::OnButtonClick()
{
    if (Engine::Time::UnscaledTime() - _lastTime < TAP_DELAY) {
        return;
    }
    // A tap that arrives while the overlay is hidden must not finish anything.
    if (Engine::SceneObject* root = _root.Get(); root == nullptr || !root->ActiveInHierarchy()) {
        return;
    }
    if (!_isHintText || !_waitForHintAction) {
        OnTutorialDone();
    }
}

// Separate from enabling the button: the enabled state decides whether a tap finishes the text,
// the raycast target whether the tap stops at the overlay at all.
void TutorialUi::SetTapCover(bool covers)
{
    if (Engine::Button* button = _button.Get()) {
        if (auto* image = button->Owner().GetComponent<Engine::Image>()) {
            image->SetRaycastTarget(covers);
        }
    }
}

// The single way a tutorial closes, whether by a tap or by a direct call. It may run while nothing
// is shown; the parts are then merely reset and an empty callback is skipped.
void TutorialUi::OnTutorialDone()
{
    // A step may have disabled the button, and a hint may have removed the cover and the root
    // image. All three are restored, so the next text starts from a covering, tappable overlay.
    if (Engine::Button* button = _button.Get()) {
        button->SetEnabled(true);
    }
    SetTapCover(true);
    if (Engine::Image* image = _rootImage.Get()) {
        image->SetEnabled(true);
    }
    SetActive(_root, false);
    if (Engine::RectTransform* panel = _textPanel.Get()) {
        panel->Owner().SetActive(false);
    }
    // The tweens end before the holes are destroyed, while the objects they animate still exist.
    for (Engine::Tween& tween : _tweens) {
        tween.Kill();
    }
    _tweens.clear();
    for (const auto& hole : _holes) {
        if (Engine::SceneObject* object = hole.Get()) {
            GetWorld().Destroy(*object);
        }
    }
    _holes.clear();
    _focus.DisableFocus();
    if (Engine::RectTransform* hand = _uiArrow.Get()) {
        hand->Owner().SetActive(false);
    }
    // Taken out and cleared before it is called: the callback may start the next tutorial and
    // store a new callback, which clearing afterwards would wipe out. For the same reason the call
    // is the very last step, when no reset remains that could undo what it shows.
    Action done = std::move(_onTutorialDone);
    _onTutorialDone = {};
    _arrowTarget = nullptr;
    _followUiTarget = false;
    _isHintText = false;
    _waitForHintAction = false;
    SetActive(_blocker, false);
    if (Engine::RectTransform* hold = _uiArrowHold.Get()) {
        hold->Owner().SetActive(false);
    }
    SetActive(_tapToContinue, false);
    if (done) {
        done();
    }
}

// Turns a screen point into a world point on the plane of the holes root, using the camera of the
// canvas that root lies in. When it returns false, world must not be used.
bool TutorialUi::OverlayPointOf(Engine::Vector2 screen, Engine::Vector3& world) const
{
    const Engine::RectTransform* space = _holesRoot.Get();
    if (space == nullptr) {
        return false;
    }
    Engine::Canvas* canvas = space->Owner().GetComponentInParent<Engine::Canvas>(true);
    const Engine::Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
    return Engine::RectPoints::ScreenPointToWorldPointInRectangle(*space, screen, camera, world);
}

void TutorialUi::AddWorldHole(Engine::Vector3 worldPosition, Engine::Vector3 handPosition,
                              Engine::Vector2 size, Action onTutorialDone)
{
    _onTutorialDone = std::move(onTutorialDone);
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    const Engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    // A negative depth means the point lies behind the camera, where its screen position would be
    // misleading.
    if (screen.z < 0.0f) {
        return;
    }
    SetActive(_root, true);
    Engine::RectTransform* holesRoot = _holesRoot.Get();
    Engine::Vector3 point{0.0f};
    if (holesRoot == nullptr || !OverlayPointOf(Engine::Vector2(screen.x, screen.y), point)) {
        return;
    }
    Engine::SceneObject* hole = Engine::Resources::Instantiate(_holeTemplate, &holesRoot->GetTransform());
    if (hole == nullptr) {
        Engine::Log::WarningF("The tutorial hole template {0} is missing", _holeTemplate);
        return;
    }
    hole->SetActive(true);
    // Remembered so that OnTutorialDone can destroy it; several holes may be open at the same
    // time.
    _holes.emplace_back(hole);
    hole->GetTransform().SetPosition(point);
    if (auto* rect = hole->GetComponent<Engine::RectTransform>()) {
        rect->SetSizeDelta(size);
    }
    // The hole starts ten times its size and shrinks to scale 1 within 0.4 s, so it closes in on
    // the target. Unscaled tweens let this play in a paused game.
    hole->GetTransform().SetLocalScale(Engine::Vector3(HOLE_SCALE));
    if (auto* image = hole->GetComponent<Engine::Image>()) {
        image->SetPixelsPerUnitMultiplier(0.0f);
        // The overlay can be destroyed before the tween ends, for example when a newer one wakes,
        // so the handler holds a reference and checks it instead of using this directly.
        const Engine::Ref<TutorialUi> self(this);
        _tweens.push_back(Engine::Tweens::PixelsPerUnit(*image, 2.0f, HOLE_DURATION)
                              .SetEase(Engine::Ease::InQuint)
                              .SetUnscaled()
                              .SetLink(*hole)
                              .OnComplete([self, handPosition] {
                                  // The pressing hand is started only from here, so a template
                                  // without an Image gets its hole but no hand.
                                  if (TutorialUi* overlay = self.Get()) {
                                      overlay->ShowPressingHand(handPosition);
                                  }
                              }));
    }
    _tweens.push_back(Engine::Tweens::Scale(hole->GetTransform(), 1.0f, HOLE_DURATION)
                          .SetEase(Engine::Ease::InCubic)
                          .SetUnscaled()
                          .SetLink(*hole));
}

void TutorialUi::AddWorldHole(Engine::Vector3 worldPosition, Engine::Vector3 handPosition,
                              const Engine::Renderer& renderer, Action onTutorialDone)
{
    // The size comes from the renderer's x and z extents; its height y plays no part.
    const Engine::Bounds bounds = renderer.WorldBounds();
    AddWorldHole(worldPosition, handPosition, Engine::Vector2(bounds.extents.x, bounds.extents.z),
                 std::move(onTutorialDone));
}

// Runs once the hole has opened, so the camera is fetched and the point projected anew: either may
// have changed during those 0.4 s.
void TutorialUi::ShowPressingHand(Engine::Vector3 handPosition)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    Engine::RectTransform* hand = _uiArrowHold.Get();
    if (camera == nullptr || hand == nullptr) {
        return;
    }
    SetActive(_blocker, true);
    const Engine::Vector3 screen = camera->WorldToScreenPoint(handPosition);
    if (screen.z < 0.0f) {
        return;
    }
    Engine::Vector3 point{0.0f};
    if (!OverlayPointOf(Engine::Vector2(screen.x, screen.y), point)) {
        return;
    }
    hand->Owner().SetActive(true);
    hand->GetTransform().SetPosition(point);
    hand->GetTransform().SetLocalScale(Engine::Vector3(1.2f));
    _tweens.push_back(Engine::Tweens::Scale(hand->GetTransform(), 1.0f, 0.2f)
                          .SetEase(Engine::Ease::InCubic)
                          .SetUnscaled()
                          .SetLink(hand->Owner()));
}

// Lifts one interface object and, when an arrow is given, points the hand at it. The stored
// callback is untouched, so a tap with isTapToSkip finishes whatever was begun before.
void TutorialUi::ShowUiObject(Engine::SceneObject& target, Engine::Transform* arrow, bool isTapToSkip,
                              bool follow, bool showText)
{
    SetActive(_root, true);
    if (Engine::RectTransform* panel = _textPanel.Get()) {
        panel->Owner().SetActive(showText);
    }
    // Kept for Update, which moves the hand along with the arrow when follow is set.
    _arrowTarget = arrow != nullptr ? Engine::Ref<Engine::SceneObject>(&arrow->Owner()) : nullptr;
    _followUiTarget = follow;
    _focus.FocusObject(target, arrow != nullptr);
    if (Engine::Button* button = _button.Get()) {
        button->SetEnabled(isTapToSkip);
    }
    Engine::RectTransform* hand = _uiArrow.Get();
    if (arrow == nullptr || hand == nullptr) {
        return;
    }
    hand->Owner().SetActive(true);
    PlaceHandAt(*arrow);
    hand->GetTransform().SetLocalScale(Engine::Vector3(1.5f));
    // OutBack overshoots its goal, so the hand shrinks from 1.5 to slightly below 1 before it
    // settles.
    _tweens.push_back(Engine::Tweens::Scale(hand->GetTransform(), 1.0f, 0.35f)
                          .SetEase(Engine::Ease::OutBack)
                          .SetUnscaled()
                          .SetLink(hand->Owner()));
}

void TutorialUi::PlaceHandAt(const Engine::Transform& arrow)
{
    Engine::RectTransform* hand = _uiArrow.Get();
    if (hand == nullptr) {
        return;
    }
    // The arrow's place on the screen, seen through its own canvas, then in the overlay. The fingertip
    // touches the arrow's lower edge from below, or, near the bottom of the screen, its upper edge from above
    // (the hand turned half a turn).
    const Engine::Canvas* canvas = arrow.Owner().GetComponentInParent<Engine::Canvas>(true);
    // The arrow may sit in a nested canvas; the root canvas supplies the camera for the
    // projection.
    Engine::Canvas* root = canvas != nullptr ? const_cast<Engine::Canvas*>(canvas)->RootCanvas() : nullptr;
    const Engine::Camera* camera = root != nullptr ? root->EventCamera() : nullptr;
    const Engine::RectTransform* rect = arrow.Owner().GetComponent<Engine::RectTransform>();
    const Engine::Vector3 centre = rect != nullptr ? rect->WorldCenter() : arrow.Position();
    Engine::Vector3 point{0.0f};
    if (!OverlayPointOf(Engine::RectPoints::WorldToScreenPoint(camera, centre), point)) {
        return;
    }
    // Placed at the centre first, because the flip test below reads the resulting local position
    // in the parent's units.
    hand->GetTransform().SetPosition(point);
    const Engine::RectTransform* parent = hand->ParentRect();
    const float parentHeight = parent != nullptr ? parent->GetRect().height : 0.0f;
    // Assumes that local y is 0 at the parent's middle. With a parent 1920 high the limit is -960
    // + 300 = -660: a hand at -700 is flipped, one at -600 is not. Without a parent rectangle the
    // height counts as 0.
    const bool low = hand->GetTransform().LocalPosition().y < -parentHeight / 2.0f + HAND_FLIP_MARGIN;
    hand->GetTransform().SetLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, low ? 180.0f : 0.0f));
    if (rect == nullptr) {
        return;
    }
    const std::array<Engine::Vector3, 4> corners = rect->WorldCorners(); // from the bottom left, clockwise
    // Corners 1 and 2 are the upper ones, 0 and 3 the lower ones, so the average of a pair is the
    // middle of that edge. If it cannot be projected, the hand stays on the centre.
    const Engine::Vector3 edge = low ? (corners[1] + corners[2]) * 0.5f : (corners[0] + corners[3]) * 0.5f;
    if (OverlayPointOf(Engine::RectPoints::WorldToScreenPoint(camera, edge), point)) {
        hand->GetTransform().SetPosition(point);
    }
}

void TutorialUi::Update()
{
    if (!_followUiTarget) {
        return;
    }
    // When the arrow's object is gone, the hand simply stays at its last place.
    if (const Engine::SceneObject* arrow = _arrowTarget.Get()) {
        PlaceHandAt(arrow->GetTransform());
    }
}

// True whenever the root is visible, including for a hint that lets taps through to the game.
bool TutorialUi::BlockGameplay() const
{
    const Engine::SceneObject* root = _root.Get();
    return root != nullptr && root->ActiveInHierarchy();
}

bool TutorialUi::IsTextShown() const
{
    const Engine::RectTransform* panel = _textPanel.Get();
    return BlockGameplay() && panel != nullptr && panel->Owner().ActiveInHierarchy();
}

// Returns the label's content after the markup was replaced. Closing the overlay does not clear
// it, so IsTextShown has to tell whether it is on screen.
std::string TutorialUi::Text() const
{
    const Engine::Label* label = _text.Get();
    return label != nullptr ? label->Text() : std::string();
}

std::size_t TutorialUi::HoleCount() const
{
    std::size_t count = 0;
    for (const auto& hole : _holes) {
        // Entries whose object was destroyed elsewhere stay in the list until the overlay closes,
        // so only live ones are counted.
        count += hole.Get() != nullptr ? 1 : 0;
    }
    return count;
}

bool TutorialUi::IsHandShown() const
{
    const Engine::RectTransform* hand = _uiArrow.Get();
    return hand != nullptr && hand->Owner().ActiveInHierarchy();
}

// This is the hand used at world holes; IsHandShown reports the one that points at interface
// objects.
bool TutorialUi::IsPressingHandShown() const
{
    const Engine::RectTransform* hand = _uiArrowHold.Get();
    return hand != nullptr && hand->Owner().ActiveInHierarchy();
}

bool TutorialUi::IsBlackScreenShown() const
{
    const Engine::Image* backdrop = _blackScreen.Get();
    return backdrop != nullptr && backdrop->Owner().ActiveInHierarchy();
}

bool TutorialUi::IsTapToContinueShown() const
{
    const Engine::SceneObject* mark = _tapToContinue.Get();
    return mark != nullptr && mark->ActiveInHierarchy();
}

Engine::Button* TutorialUi::Button() const
{
    return _button.Get();
}

} // namespace UI::Tutorial
