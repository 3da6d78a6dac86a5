// GameplayCanvas: the battle interface over the board, a level component on the level's list. It owns the
// roll button, the hero's health bar with its "current / maximum" text and the turn labels, and
// initialises the attack HUD and the full-screen flash.
//
// Roll button:
//  - A press while the hero is dead is ignored; otherwise it broadcasts OnRollButtonClicked.
//  - It hides on OnRollButtonClicked, OnClickDice, OnPlayerTurnStart and OnEnemyTurnStart and comes back
//    (interactable) on EnemyAttackCompleted unless the hero is dead, on an enemy's arrival
//    (OnEnemySpawned: at once when the card screen is absent or closed, else once it closes) and on a
//    revive. Hidden means drawn invisible and taking no taps; the object stays active where it is (the
//    tutorial's pointer and a scripted press still find it, and a press then does nothing).
//  - A dead hero (OnPlayerDied, or a health update to 0 or below) hides it until OnPaidForRevive.
//  - No roll is offered while the current enemy is dying (from the blow that empties its health until the
//    next enemy arrives): a poison tick or a late knife can kill it outside a shot, and a roll then would
//    walk on while the wave ends. The level's enemy manager is found in the scene at initialisation.
// Turn labels: the hero's on OnPlayerTurnStart, the enemy's on OnEnemyTurnStart, neither after
// EnemyAttackCompleted or a roll.
// Health bar: on UpdatePlayerStat (health, h) the text "h / m" with m the hero service's CurrentMaxHealth,
// the fill eased to h / m over 0.2 s (out-cubic), and a green pop when the fraction did not fall (a heal,
// or a heal to the same health). UpdateMaxHealth (m > 0) keeps the shown current number and writes it
// over the new maximum, without the pop. UpdatePlayerStat (attack, ...) refreshes the attack total with
// its update effect.
// Tutorials: Initialize hands the tutorial service the roll button and starts the idle roll hint (when the
// scene gave one), which counts only while the roll button is shown and can be pressed.
// Subscriptions and tweens end with this component; services are borrowed from the container. A later
// Initialize (the level service starting a level it holds again) takes the services anew and listens no
// second time.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/Fwd.h"
#include "game/common/enums/EStatType.h"
#include "game/managements/core/ISetuppable.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class SceneObject;
} // namespace Engine

namespace UI::Tutorial {
class RollButtonTutorial;
} // namespace UI::Tutorial

namespace Managements::Gameplay::Enemy {
class EnemyManager;
} // namespace Managements::Gameplay::Enemy

namespace UI::Screen {
class PerkScreen;
class PerksAtoBUI;
class PerkVisualIndicator;
} // namespace UI::Screen

namespace UI::Gameplay {

class AttackHUD;
class BloodEffect;

class GameplayCanvas final : public Engine::Component, public Managements::Core::ISetuppable
{
public:
    static constexpr std::string_view ROLL_BUTTON_NAME = "RollButton";
    static constexpr std::string_view ROLL_TEXT = "Roll";
    // The roll button's text key (ROLL_TEXT in English).
    static constexpr std::string_view ROLL_TEXT_KEY = "hud.roll";
    static constexpr std::string_view PERK_SCREEN = "PerkScreen";
    static constexpr float animationDuration = 0.2f;

    struct SceneReferences
    {
        Engine::Button* rollButton = nullptr;
        Engine::CanvasGroup* rollButtonGroup = nullptr; // how the button hides
        Engine::Label* rollButtonText = nullptr;
        Engine::SceneObject* rollAnimation = nullptr;
        Engine::SceneObject* chooseDiceObject = nullptr;
        Engine::SceneObject* yourAttackingObject = nullptr;
        Engine::SceneObject* enemyAttackingObject = nullptr;
        Engine::Label* playerHealthText = nullptr;
        Engine::Image* healthBarImage = nullptr;
        Engine::SceneObject* healthObject = nullptr;
        BloodEffect* bloodEffect = nullptr;
        AttackHUD* attackHUD = nullptr;
        UI::Screen::PerkVisualIndicator* perkVisualIndicator = nullptr;
        UI::Screen::PerksAtoBUI* perksAtoBUI = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);
    // Scene set-up: the idle roll hint (optional).
    void SetRollButtonTutorial(UI::Tutorial::RollButtonTutorial* rollButtonTutorial);

    void Initialize(IServiceProvider* serviceProvider) override;
    void Setup() override {}
    // The HUD image a stat boost flies to: the attack box for attack, the health bar for health, nothing
    // for the others (the coins fly to the top bar on their own).
    Engine::RectTransform* GetTransform(Common::Enums::EStatType stat) const;

    // What tests and the tutorial read.
    bool IsRollButtonShown() const;
    bool IsRollButtonInteractable() const;
    bool IsPlayerDead() const { return _isPlayerDead; }
    bool IsYourTurnShown() const;
    bool IsEnemyTurnShown() const;
    std::string HealthText() const;
    float HealthFill() const;

    // The roll button's press (its click listener).
    void OnRollButtonPressed();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool IsEnemyDying() const;
    void SetRollButtonShown(bool shown, bool interactable);
    void SetRollVisualState();
    void OnRollButtonClicked();
    void OnClickDice();
    void OnPlayerTurnStart();
    void OnEnemyTurnStart();
    void OnEnemyAttackCompleted();
    void OnEnemySpawned();
    void OnCloseAbilityScreen();
    // Neither turn label stays up once the enemy has died (no enemy turn follows) or behind a card screen.
    void HideTurnLabels();
    void OnChoosedCardShowed(UI::Screen::PerkScreen* screen);
    void ShowRollForNewEnemy();
    void OnPlayerDied();
    void OnPaidForRevive();
    void OnUpdateMaxHealth(std::int32_t maxHealth);
    void OnUpdatePlayerStat(Common::Enums::EStatType type, std::int32_t value);
    void FillTo(float fraction);
    void PlayHealPop();
    std::int32_t MaxHealth() const;
    static void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active);

    Engine::Ref<Engine::Button> _rollButton;
    Engine::Ref<Engine::CanvasGroup> _rollButtonGroup;
    Engine::Ref<Engine::Label> _rollButtonText;
    Engine::Ref<Engine::SceneObject> _rollAnimation;
    Engine::Ref<Engine::SceneObject> _chooseDiceObject;
    Engine::Ref<Engine::SceneObject> _yourAttackingObject;
    Engine::Ref<Engine::SceneObject> _enemyAttackingObject;
    Engine::Ref<Engine::Label> _playerHealthText;
    Engine::Ref<Engine::Image> _healthBarImage;
    Engine::Ref<Engine::SceneObject> _healthObject;
    Engine::Ref<BloodEffect> _bloodEffect;
    Engine::Ref<AttackHUD> _attackHUD;
    Engine::Ref<UI::Screen::PerkVisualIndicator> _perkVisualIndicator;
    Engine::Ref<UI::Screen::PerksAtoBUI> _perksAtoBUI;
    Engine::Ref<Managements::Gameplay::Enemy::EnemyManager> _enemyManager;
    Engine::Ref<UI::Tutorial::RollButtonTutorial> _rollButtonTutorial;

    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Services::Abstraction::IHeroService* _heroService = nullptr;
    Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> _audioEffect;
    Voskari::DependencyInjection::OptionalService<Voskari::UIDomain::Abstraction::IScreenStack> _screenStack;

    Engine::Tween _fillTween;
    Engine::Sequence _popSequence;
    bool _isInRerollState = false;
    bool _isPlayerDead = false;
    bool _waitingForCardScreen = false;
    float _previousFillAmount = 1.0f;
};

} // namespace UI::Gameplay
