/*
 * Runs the player's side of the battle interface: the roll button, the turn labels, the health bar
 * and the start-up of the effect parts attached to it. Nearly all control arrives as bus events; a
 * button press is itself broadcast and handled again as an event. Handlers share the dead flag,
 * which keeps the roll away until a revive, and the button's canvas group, which holds the shown
 * state. The usual order is to set visibility first and then refresh the button's look, since the
 * refresh reads that visibility. Scene references have to be set before Initialize, which passes
 * them on.
 */
#include "game/ui/gameplay/GameplayCanvas.h"

#include "engine/scene/World.h"
#include "game/managements/gameplay/enemy/EnemyManager.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/InvariantNumber.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/extensions/EventExtension.h"
#include "game/services/abstraction/IHeroService.h"
#include "game/services/abstraction/ITutorialService.h"
#include "game/tutorials/RollButtonTutorial.h"
#include "game/systems/audio/IAudioEffect.h"
#include "game/systems/localization/LocalizeText.h"
#include "game/ui/gameplay/AttackHUD.h"
#include "game/ui/gameplay/BloodEffect.h"
#include "game/ui/screen/perk/PerkVisualIndicator.h"
#include "game/ui/screen/perk/PerksAtoBUI.h"
#include "engine/ui/RectTransform.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"

#include <string>
#include <vector>

namespace UI::Gameplay {

using Common::Enums::EStatType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

// Stores handles only. Any reference may be null: the methods test each handle on use and skip the
// missing part.
void GameplayCanvas::SetSceneReferences(const SceneReferences& references)
{
    _rollButton = Engine::Ref<Engine::Button>(references.rollButton);
    _rollButtonGroup = Engine::Ref<Engine::CanvasGroup>(references.rollButtonGroup);
    _rollButtonText = Engine::Ref<Engine::Label>(references.rollButtonText);
    _rollAnimation = Engine::Ref<Engine::SceneObject>(references.rollAnimation);
    _chooseDiceObject = Engine::Ref<Engine::SceneObject>(references.chooseDiceObject);
    _yourAttackingObject = Engine::Ref<Engine::SceneObject>(references.yourAttackingObject);
    _enemyAttackingObject = Engine::Ref<Engine::SceneObject>(references.enemyAttackingObject);
    _playerHealthText = Engine::Ref<Engine::Label>(references.playerHealthText);
    _healthBarImage = Engine::Ref<Engine::Image>(references.healthBarImage);
    _healthObject = Engine::Ref<Engine::SceneObject>(references.healthObject);
    _bloodEffect = Engine::Ref<BloodEffect>(references.bloodEffect);
    _attackHUD = Engine::Ref<AttackHUD>(references.attackHUD);
    _perkVisualIndicator = Engine::Ref<UI::Screen::PerkVisualIndicator>(references.perkVisualIndicator);
    _perksAtoBUI = Engine::Ref<UI::Screen::PerksAtoBUI>(references.perksAtoBUI);
}

void GameplayCanvas::SetRollButtonTutorial(UI::Tutorial::RollButtonTutorial* rollButtonTutorial)
{
    _rollButtonTutorial = Engine::Ref<UI::Tutorial::RollButtonTutorial>(rollButtonTutorial);
}

// Gives the place on screen that stands for a stat: the attack display's owner for attack, the
// health bar for health. Other stats have none and give null, as does a missing part.
Engine::RectTransform* GameplayCanvas::GetTransform(Common::Enums::EStatType stat) const
{
    if (stat == Common::Enums::EStatType::attack) {
        AttackHUD* attack = _attackHUD.Get();
        return attack != nullptr ? attack->Owner().GetComponent<Engine::RectTransform>() : nullptr;
    }
    if (stat == Common::Enums::EStatType::health) {
        Engine::Image* bar = _healthBarImage.Get();
        return bar != nullptr ? &bar->Rect() : nullptr;
    }
    return nullptr;
}

// Can run more than once for the same canvas, so event subscriptions are made on the first run
// only, while the button, the child parts and the visible state are set up each time.
void GameplayCanvas::Initialize(IServiceProvider* serviceProvider)
{
    // A level the level service starts again is initialised again: listen only the first time.
    const bool listening = _event.IsGiven();
    // Whether the bus was already held is read above this block, because fetching the service here
    // would hide the difference between a first and a repeated run.
    if (serviceProvider != nullptr) {
        _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
        _heroService = GetService<Services::Abstraction::IHeroService>(serviceProvider);
        _audioEffect = GetService<System::Audio::IAudioEffect>(serviceProvider);
        _screenStack = GetService<Voskari::UIDomain::Abstraction::IScreenStack>(serviceProvider);
    }
    // The scene search is skipped while a manager found earlier still exists.
    if (_enemyManager.Get() == nullptr) {
        _enemyManager = Engine::Ref<Managements::Gameplay::Enemy::EnemyManager>(
            GetWorld().FindObjectOfType<Managements::Gameplay::Enemy::EnemyManager>(true));
    }
    if (Engine::Button* button = _rollButton.Get()) {
        const Engine::Delegate<void()> press(this, &GameplayCanvas::OnRollButtonPressed);
        // Removing the delegate before adding it leaves one registration after a repeated
        // Initialize, so one press does not broadcast twice.
        button->OnClick().RemoveListener(press);
        button->OnClick().AddListener(press);
    }
    if (!listening) {
        auto& bus = *_event;
        EventExtension::ListenToEvent<EEventType::OnPlayerDied, &GameplayCanvas::OnPlayerDied>(bus, this);
        EventExtension::ListenToEvent<EEventType::OnPaidForRevive, &GameplayCanvas::OnPaidForRevive>(bus, this);
        EventExtension::ListenToEvent<EEventType::UpdateMaxHealth, &GameplayCanvas::OnUpdateMaxHealth>(bus, this);
        EventExtension::ListenToEvent<EEventType::UpdatePlayerStat, &GameplayCanvas::OnUpdatePlayerStat>(bus, this);
        EventExtension::ListenToEvent<EEventType::OnRollButtonClicked, &GameplayCanvas::OnRollButtonClicked>(bus, this);
        EventExtension::ListenToEvent<EEventType::OnClickDice, &GameplayCanvas::OnClickDice>(bus, this);
        EventExtension::ListenToEvent<EEventType::OnPlayerTurnStart, &GameplayCanvas::OnPlayerTurnStart>(bus, this);
        EventExtension::ListenToEvent<EEventType::OnEnemyTurnStart, &GameplayCanvas::OnEnemyTurnStart>(bus, this);
        EventExtension::ListenToEvent<EEventType::EnemyAttackCompleted,
                                      &GameplayCanvas::OnEnemyAttackCompleted>(bus, this);
        EventExtension::ListenToEvent<EEventType::OnEnemySpawned, &GameplayCanvas::OnEnemySpawned>(bus, this);
        EventExtension::ListenToEvent<EEventType::OnEnemyDie, &GameplayCanvas::HideTurnLabels>(bus, this);
        EventExtension::ListenToEvent<EEventType::OnChoosedCardShowed, &GameplayCanvas::OnChoosedCardShowed>(
            bus, this);
    }
    if (BloodEffect* blood = _bloodEffect.Get()) {
        blood->Initialize(serviceProvider);
    }
    // The indicator is set up before the flights, which receive it in their own Initialize below.
    if (UI::Screen::PerkVisualIndicator* indicator = _perkVisualIndicator.Get()) {
        indicator->Initialize(serviceProvider);
        indicator->Setup();
    }
    if (UI::Screen::PerksAtoBUI* flights = _perksAtoBUI.Get()) {
        // The callback is kept by another component, so it holds a handle and answers null once
        // this canvas is gone.
        const Engine::Ref<GameplayCanvas> self(this);
        flights->SetStatTransform([self](Common::Enums::EStatType stat) -> Engine::RectTransform* {
            const GameplayCanvas* canvas = self.Get();
            return canvas != nullptr ? canvas->GetTransform(stat) : nullptr;
        });
        flights->Initialize(serviceProvider, _perkVisualIndicator.Get());
    }
    // Starting from a full bar, a first update of 80 / 100 counts as a loss and plays no heal pop.
    _previousFillAmount = 1.0f;
    if (AttackHUD* attack = _attackHUD.Get()) {
        attack->Initialize(serviceProvider);
    }
    // The group must be shown before SetRollVisualState below, which enables the button only when
    // it finds it shown.
    SetRollButtonShown(true, true);
    SetActive(_chooseDiceObject, false);
    SetActive(_yourAttackingObject, false);
    SetActive(_enemyAttackingObject, false);
    SetRollVisualState();
    auto* tutorials = serviceProvider != nullptr
                          ? GetService<Services::Abstraction::ITutorialService>(serviceProvider)
                          : nullptr;
    if (Engine::Button* button = _rollButton.Get(); tutorials != nullptr && button != nullptr) {
        tutorials->SetRollButton(&button->GetTransform());
    }
    if (UI::Tutorial::RollButtonTutorial* hint = _rollButtonTutorial.Get()) {
        const Engine::Ref<GameplayCanvas> self(this);
        // The hint gets a live question rather than a fixed answer, so it can ask at any later
        // time whether the roll can be pressed.
        hint->Initialize(serviceProvider, [self] {
            const GameplayCanvas* canvas = self.Get();
            return canvas != nullptr && canvas->IsRollButtonShown() && canvas->IsRollButtonInteractable();
        });
    }
}

// ---- roll button ----

void GameplayCanvas::SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(active);
    }
}

bool GameplayCanvas::IsEnemyDying() const
{
    const Managements::Gameplay::Enemy::EnemyManager* enemies = _enemyManager.Get();
    return enemies != nullptr && enemies->IsEnemyDying();
}

// Checked each frame because an enemy may start dying without any turn event reaching this canvas.
// It only ever hides the button; OnEnemySpawned leads to its return.
void GameplayCanvas::Update()
{
    // An enemy can fall after the roll came back (a knife landing after its frozen turn).
    if (IsRollButtonShown() && IsEnemyDying()) {
        SetRollButtonShown(false, false);
    }
}

// The common gate for the button's visibility. It refuses to show the roll while an enemy is
// dying, but it does not look at the dead flag, so callers that show the button must deal with
// that themselves. Shown with interactable false gives a visible button that cannot be pressed.
void GameplayCanvas::SetRollButtonShown(bool shown, bool interactable)
{
    if (shown && IsEnemyDying()) {
        shown = false; // the next enemy's arrival brings the roll back
    }
    if (Engine::CanvasGroup* group = _rollButtonGroup.Get()) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        // Alpha alone would leave an invisible button that still catches taps, so raycasts and
        // interaction are switched with it.
        group->SetBlocksRaycasts(shown);
        group->SetInteractable(shown);
    }
    if (Engine::Button* button = _rollButton.Get()) {
        button->SetInteractable(shown && interactable);
    }
}

// The state is read back from the group instead of being kept in a field, so it cannot drift from
// what is drawn. Without a group the button counts as hidden, and therefore as not interactable.
bool GameplayCanvas::IsRollButtonShown() const
{
    const Engine::CanvasGroup* group = _rollButtonGroup.Get();
    return group != nullptr && group->Alpha() > 0.0f && group->BlocksRaycasts();
}

bool GameplayCanvas::IsRollButtonInteractable() const
{
    const Engine::Button* button = _rollButton.Get();
    return IsRollButtonShown() && button != nullptr && button->Interactable();
}

// Refreshes the look of the button without making it visible. For a dead player it hides the
// button and leaves the label and animation alone.
void GameplayCanvas::SetRollVisualState()
{
    if (_isPlayerDead) {
        SetRollButtonShown(false, false);
        return;
    }
    if (Engine::Label* label = _rollButtonText.Get()) {
        Systems::Localization::LocalizeText::Show(label, std::string(ROLL_TEXT_KEY));
    }
    if (Engine::SceneObject* animation = _rollAnimation.Get()) {
        animation->SetActive(true);
        animation->GetTransform().SetLocalScale(Engine::Vector3(1.0f));
    }
    if (Engine::Button* button = _rollButton.Get()) {
        // A hidden button stays disabled here, which is why the order of this call and
        // SetRollButtonShown matters.
        button->SetInteractable(IsRollButtonShown() && !_isInRerollState);
    }
}

// Checks that the roll is allowed, then only announces it. The work is done in
// OnRollButtonClicked, which listens to the same event, so a roll broadcast from elsewhere is
// treated in the same way. Once that handler has hidden the button, a second press fails the test
// here.
void GameplayCanvas::OnRollButtonPressed()
{
    if (_isPlayerDead || !IsRollButtonInteractable()) {
        return;
    }
    EventExtension::BroadcastEvent<EEventType::OnRollButtonClicked>(*_event);
    SetRollVisualState();
}

void GameplayCanvas::OnRollButtonClicked()
{
    _audioEffect->PlaySound(
        std::vector<System::Audio::EGameplayAudio>{System::Audio::EGameplayAudio::ClickOnRollButton});
    _isInRerollState = false;
    SetRollVisualState();
    SetActive(_chooseDiceObject, false);
    SetActive(_yourAttackingObject, false);
    SetActive(_enemyAttackingObject, false);
    // The hide comes last, so the button ends up off whatever the refresh above decided.
    SetRollButtonShown(false, false);
}

void GameplayCanvas::OnClickDice()
{
    // Hiding first makes the refresh below find the button hidden and leave it disabled.
    SetRollButtonShown(false, false);
    _isInRerollState = false;
    SetRollVisualState();
    SetActive(_chooseDiceObject, false);
}

// ---- turns ----

void GameplayCanvas::OnPlayerTurnStart()
{
    SetRollButtonShown(false, false);
    // The two turn labels are switched as a pair, here and in OnEnemyTurnStart, so both are never
    // left showing together.
    SetActive(_yourAttackingObject, true);
    SetActive(_enemyAttackingObject, false);
}

void GameplayCanvas::OnEnemyTurnStart()
{
    SetRollButtonShown(false, false);
    SetActive(_yourAttackingObject, false);
    SetActive(_enemyAttackingObject, true);
}

void GameplayCanvas::OnEnemyAttackCompleted()
{
    SetActive(_yourAttackingObject, false);
    SetActive(_enemyAttackingObject, false);
    // The enemy's attack may have killed the player. SetRollButtonShown would still show the roll
    // in that case, so the dead flag is tested here; the labels are cleared either way.
    if (!_isPlayerDead) {
        SetRollButtonShown(true, true);
        SetRollVisualState();
    }
}

// Clears both labels without touching the roll button. It is bound directly to the enemy's death
// and is also used when a chosen card is shown.
void GameplayCanvas::HideTurnLabels()
{
    SetActive(_yourAttackingObject, false);
    SetActive(_enemyAttackingObject, false);
}

void GameplayCanvas::OnChoosedCardShowed(UI::Screen::PerkScreen* /*screen*/)
{
    HideTurnLabels();
}

bool GameplayCanvas::IsYourTurnShown() const
{
    const Engine::SceneObject* object = _yourAttackingObject.Get();
    return object != nullptr && object->ActiveSelf();
}

bool GameplayCanvas::IsEnemyTurnShown() const
{
    const Engine::SceneObject* object = _enemyAttackingObject.Get();
    return object != nullptr && object->ActiveSelf();
}

// Brings the roll back for the next enemy, at once or, when the card screen is open, after that
// screen closes. This keeps the button from appearing behind the cards.
void GameplayCanvas::OnEnemySpawned()
{
    Voskari::UIDomain::Abstraction::IScreenItem* screen =
        _screenStack->FindScreenItemInStack(std::string(PERK_SCREEN));
    const auto* component = dynamic_cast<const Engine::Component*>(screen);
    // Being in the stack is not enough: a screen whose object is inactive counts as closed. A
    // screen that is not a scene component has no active state to ask for, so its presence alone
    // counts as open.
    const bool cardScreenOpen =
        screen != nullptr && (component == nullptr || component->Owner().ActiveInHierarchy());
    if (!cardScreenOpen) {
        ShowRollForNewEnemy();
        return;
    }
    // Removing first keeps a single listener when another enemy spawns while the card screen is
    // still open.
    EventExtension::RemoveEventListener<EEventType::OnCloseAbilityScreen>(
        *_event, this, &GameplayCanvas::OnCloseAbilityScreen);
    EventExtension::ListenToEvent<EEventType::OnCloseAbilityScreen, &GameplayCanvas::OnCloseAbilityScreen>(
        *_event, this);
    _waitingForCardScreen = true;
}

void GameplayCanvas::OnCloseAbilityScreen()
{
    // The listener serves one closing only; left in place, a later close of the card screen would
    // show the roll in the middle of a turn.
    EventExtension::RemoveEventListener<EEventType::OnCloseAbilityScreen>(
        *_event, this, &GameplayCanvas::OnCloseAbilityScreen);
    _waitingForCardScreen = false;
    ShowRollForNewEnemy();
}

void GameplayCanvas::ShowRollForNewEnemy()
{
    // The player may have died while the card screen was open, so the flag is tested at this point
    // and not only at the spawn.
    if (_isPlayerDead) {
        return;
    }
    SetRollButtonShown(true, true);
    SetActive(_chooseDiceObject, false);
    SetActive(_yourAttackingObject, false);
    SetActive(_enemyAttackingObject, false);
    SetRollVisualState();
}

// ---- death and revive ----

void GameplayCanvas::OnPlayerDied()
{
    // From here on the enemy-turn and spawn handlers leave the button hidden, until
    // OnPaidForRevive clears the flag.
    _isPlayerDead = true;
    SetRollButtonShown(false, false);
}

void GameplayCanvas::OnPaidForRevive()
{
    // The flag has to be cleared first, because SetRollVisualState hides the button again while it
    // is set.
    _isPlayerDead = false;
    SetRollButtonShown(true, true);
    SetRollVisualState();
}

// ---- health and attack ----

std::int32_t GameplayCanvas::MaxHealth() const
{
    // Without a hero service 100 stands in, so the health text and the bar still have a maximum to
    // work with.
    return _heroService != nullptr ? _heroService->CurrentMaxHealth() : 100;
}

std::string GameplayCanvas::HealthText() const
{
    const Engine::Label* label = _playerHealthText.Get();
    return label != nullptr ? label->Text() : std::string();
}

float GameplayCanvas::HealthFill() const
{
    const Engine::Image* image = _healthBarImage.Get();
    return image != nullptr ? image->FillAmount() : 0.0f;
}

void GameplayCanvas::FillTo(float fraction)
{
    // The running fill is stopped first, so that two tweens do not pull the bar to different
    // values; the new one goes on from the fill shown at that moment.
    _fillTween.Kill();
    if (Engine::Image* image = _healthBarImage.Get()) {
        _fillTween = Engine::Tweens::FillAmount(*image, fraction, animationDuration)
                         .SetEase(Engine::Ease::OutCubic)
                         .SetLink(*this);
    }
}

void GameplayCanvas::PlayHealPop()
{
    Engine::SceneObject* object = _healthObject.Get();
    Engine::Label* label = _playerHealthText.Get();
    if (object == nullptr || label == nullptr) {
        return;
    }
    // Killing the old pop can leave the object partly grown, so its scale is put back to 1 before
    // the next pop is built.
    _popSequence.Kill();
    object->GetTransform().SetLocalScale(Engine::Vector3(1.0f));
    _popSequence = Engine::Tweens::NewSequence();
    // The pop waits 0.1 s, grows and turns green until 0.3 s, and is back at scale 1 and white at
    // 0.4 s. Each Join runs together with the Append before it.
    _popSequence.AppendInterval(0.1f);
    _popSequence.Append(Engine::Tweens::Scale(object->GetTransform(), 1.35f, 0.2f));
    _popSequence.Join(Engine::Tweens::ColorTo(*label, Engine::Color(0.0f, 1.0f, 0.0f, 1.0f), 0.2f));
    _popSequence.Append(Engine::Tweens::Scale(object->GetTransform(), 1.0f, 0.1f));
    _popSequence.Join(Engine::Tweens::ColorTo(*label, Engine::Color::White(), 0.1f));
    _popSequence.SetLink(*this);
}

// Sends a changed stat to its display. Attack goes to the attack display, health is handled here,
// and other stats are ignored.
void GameplayCanvas::OnUpdatePlayerStat(EStatType type, std::int32_t value)
{
    if (type == EStatType::attack) {
        if (AttackHUD* attack = _attackHUD.Get()) {
            attack->RefreshTotal();
            attack->PlayUpdateEffect();
        }
        return;
    }
    if (type != EStatType::health) {
        return;
    }
    const std::int32_t maxHealth = MaxHealth();
    if (Engine::Label* label = _playerHealthText.Get()) {
        label->SetText(std::to_string(value) + " / " + std::to_string(maxHealth));
    }
    // Both values are converted before dividing, since whole-number division would give 0 for 75 /
    // 120 instead of 0.625. A maximum of 0 or less gives an empty bar and avoids dividing by zero.
    const float fraction = maxHealth > 0 ? static_cast<float>(value) / static_cast<float>(maxHealth) : 0.0f;
    FillTo(fraction);
    // Compared before the stored fraction is replaced below. A rise from 0.5 to 0.625 plays the
    // pop, and so does an unchanged fraction; a drop does not.
    if (fraction >= _previousFillAmount) {
        PlayHealPop();
    }
    _previousFillAmount = fraction;
    // Zero health sets the dead flag directly, so the roll is gone even before OnPlayerDied
    // arrives.
    if (value <= 0) {
        _isPlayerDead = true;
        SetRollButtonShown(false, false);
    }
}

void GameplayCanvas::OnUpdateMaxHealth(std::int32_t maxHealth)
{
    // Besides ignoring a meaningless maximum, this protects the division at the end of the method.
    if (maxHealth <= 0) {
        return;
    }
    std::int32_t current = 0;
    // The event carries only the new maximum, so the current health is recovered from the label.
    // With "75 / 100" and a new maximum of 150, the part before the slash is "75 ", trimmed to
    // "75"; the label becomes "75 / 150" and the bar moves to 0.5. This ties the method to the
    // text format written in OnUpdatePlayerStat.
    const std::string text = HealthText();
    std::string head = text.substr(0, text.find('/'));
    while (!head.empty() && head.back() == ' ') {
        head.pop_back();
    }
    // Text that is not a number leaves the current health at 0.
    if (const auto parsed = Engine::InvariantNumber::ParseInt64(head)) {
        current = static_cast<std::int32_t>(*parsed);
    }
    if (Engine::Label* label = _playerHealthText.Get()) {
        label->SetText(std::to_string(current) + " / " + std::to_string(maxHealth));
    }
    FillTo(static_cast<float>(current) / static_cast<float>(maxHealth));
}

// ---- lifetime ----

void GameplayCanvas::OnDestroy()
{
    // Both tweens write to other objects in the scene, so they are stopped together with this
    // component.
    _fillTween.Kill();
    _popSequence.Kill();
}

} // namespace UI::Gameplay
