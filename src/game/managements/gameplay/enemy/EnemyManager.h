// EnemyManager: the level component that runs the waves of a stage. It creates the enemy of the current
// wave from the stage sheet, relays status effects to it, performs the enemy's action for the turn loop,
// throws its fireball, and on the enemy's death records the wave, pays the coins and either wins the
// stage or opens the enhancement-card screen, as whose opening the next enemy walks in.
//
// Per wave: enemy created (walking in, or put at its path's end for the first wave) -> arrived
// (OnEnemySpawned) -> fighting -> dead (1.25 s) -> recorded and saved -> coins -> win or cards -> next enemy.
//
// Rules beyond the names:
//  - Rows: the enemy of a wave is row PassedWavesCount of the chosen stage. The manager never reads past
//    the stage's last row: a stage without rows logs an error and gets no enemy; a stage whose cleared
//    waves already cover every row (resumed after its last wave was recorded) is won at set-up.
//  - A dead enemy never acts: DoEnemyAction does not call back for an enemy that is already dead, and a
//    fireball that lands after its thrower died does not call back, so neither the hero's damage nor
//    EnemyAttackCompleted follow a death in the middle of the enemy's turn. A bleed that kills the enemy
//    inside DoEnemyAction is part of its action: the callback still runs with the enemy's damage.
//  - Dying: from the blow that empties the current enemy's health until its death handling 1.25 s later
//    (IsEnemyDying). The death handling acts on the enemy that died, never on whatever enemy is current,
//    and a card screen shown meanwhile (the home tile's) brings no next wave: the dying enemy's own card
//    screen does.
//  - Progression analytics: Complete with the chosen stage and the wave being cleared, both counted from 0
//    (the analytics service sends them counted from 1).
//  - Coins: credited at once; 0.1 s later OnGetResource sends them flying to the top bar and the manager
//    waits for OnAllCoinsReachedHUD, which the top bar's flight announces when its coins have landed.
//    Only in a battle without a listening top bar (no coin-flight effect shown) would nothing announce it:
//    there, when the flight's time (CoinFlightSeconds, for its 1 to 10 coins) has passed, the manager
//    announces it itself. The win, or the card screen, happens once per death, and a manager wins its
//    stage at most once.
//  - Leaving the level (OnCloseLevel) after the last wave's enemy died but before the win came (its coins
//    still flying) still wins the stage: it is recorded as passed and its reward credited, as the win
//    screen would have; the wave count is reset after that by the level service.
//  - A fallen hero wins nothing: once OnPlayerDied is heard, a last enemy that falls after him (a poison
//    tick, a meteor) records its wave and pays its coins, but the stage is not won and leaving the level
//    does not win it. A revive (OnPaidForRevive) brings the held win back: it comes then, once.
//  - Screens: "WinScreen" and "PerkScreen" are shown when the screen configuration has them. Without a win
//    screen the win is a log line and the way back to the first scene; without a card screen the next wave
//    comes at once.
//  - The current enemy is held by a Ref; status events without a current enemy are ignored. Every
//    delayed step is tied to this component and every subscription ends with it.
#pragma once

#include "engine/delegate/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/spline/SplineContainer.h"
#include "game/managements/core/ISetuppable.h"
#include "game/managements/gameplay/enemy/EnemyController.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "game/services/abstraction/IGameAnalyticService.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/systems/audio/IAudioEffect.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/storage_system/abstraction/IStorageOperation.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace UI::Screen {
class PerkScreen;
} // namespace UI::Screen

namespace Managements::Gameplay::Enemy {

class EnemyManager final : public Engine::Component, public Managements::Core::ISetuppable
{
public:
    using DamageCallback = Engine::Delegate<void(std::int32_t)>;
    using Callback = Engine::Delegate<void()>;

    static constexpr float COIN_DELAY = 0.1f;
    static constexpr float FIREBALL_SECONDS = 0.35f;
    static constexpr float FIREBALL_RETURN_SECONDS = 1.5f;
    static constexpr float SPAWN_OFFSET_Z = 5.0f;
    static constexpr std::int32_t TAKEDAMAE_AMOUNT = 1000000;
    // The top bar's coin flight: 0.03 s between coins, 0.1 s wait and 0.8 s of movement for each.
    static float CoinFlightSeconds(std::int32_t reward);
    static constexpr std::string_view WIN_SCREEN = "WinScreen";
    static constexpr std::string_view PERK_SCREEN = "PerkScreen";

    // Template data: the enemy template's name and the path every enemy walks.
    void Configure(std::string enemyTemplate, Engine::SplineContainer* splineContainer);
    // Called when the stage is won and there is no win screen to lead back (the level service's return to
    // the first scene, once the level is wired up). Optional.
    void SetLeaveLevel(std::function<void()> leaveLevel) { _leaveLevel = std::move(leaveLevel); }

    void Initialize(IServiceProvider* serviceProvider) override;
    void Setup() override;

    void SetCurrentEnemy();
    void DoEnemyAction(DamageCallback callback);
    void ShootFireBall(const Engine::Transform& shootPoint, const Engine::Transform& target, Callback onDone);
    void RemoveIce();
    void TakeDamage(std::int32_t value);
    void TAKEDAMAE() { TakeDamage(TAKEDAMAE_AMOUNT); }

    // Null without a current enemy (or once it is gone).
    EnemyController* CurrentEnemy() const { return _currentEnemy.Get(); }
    bool IsEnemyDied() const { return _isEnemyDead; }
    // The current enemy has fallen and its death is not handled yet.
    bool IsEnemyDying() const;
    std::int32_t AttackBase() const;

private:
    void OnEnemyArrived();
    void OnEnemyDie(EnemyController* enemy);
    void OnAllCoinsReachedHUD();
    void FinishWave();
    void Win();
    void ShowCards();
    void OnStunEnemy();
    void OnRemoveEnemyArmor();
    void OnAddBleedToEnemy(std::int32_t value);
    void OnFreezeEnemy(std::int32_t value);
    void OnChangeEnemyToHex(std::int32_t value);
    void OnHpDebuffEnemy(std::int32_t value);
    void OnApplyPoisonToEnemy(std::int32_t value);
    void OnEnemyAttackCompleted();
    void OnChoosedCardShowed(UI::Screen::PerkScreen* screen);
    void OnCloseLevel();
    void OnPlayerDied();
    void OnPaidForRevive();
    void StartNextWave();
    // The chosen stage's rows; null when it has none.
    const std::vector<Tabulor::Generated::StagedataRow>* StageRows() const;
    EnemyController* LiveEnemy() const;

    std::string _enemyTemplate;
    Engine::Ref<Engine::SplineContainer> _splineContainer;
    Engine::Ref<EnemyController> _currentEnemy;
    bool _isEnemyDead = false;
    bool _currentDeathHandled = false;
    bool _waitingForCoins = false;
    bool _waitingIsLastWave = false;
    bool _won = false;
    bool _heroFallen = false; // from OnPlayerDied until a revive
    bool _winHeld = false;    // the stage was cleared while the hero lay fallen
    bool _finishPending = false; // a death handled, its win or cards still to come
    bool _listening = false;     // subscribed once, though Initialize may come again (see Initialize)
    std::function<void()> _leaveLevel;

    IServiceProvider* _serviceProvider = nullptr;
    Voskari::StorageSystem::Abstraction::IStorageOperation* _storageOperation = nullptr;
    Services::Abstraction::IWaveService* _waveService = nullptr;
    Voskari::DependencyInjection::OptionalService<IGameAnalyticService> _analytics;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Voskari::DependencyInjection::OptionalService<Voskari::UIDomain::Abstraction::IScreenStack> _screenStack;
    Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> _audioEffect;
    Services::Abstraction::Economy::ICurrencyService* _currencyService = nullptr;
};

} // namespace Managements::Gameplay::Enemy
