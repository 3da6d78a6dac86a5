/*
 * Runs the waves of a stage, one enemy at a time, and turns each death into progress, coins and
 * the next step. SetCurrentEnemy builds an enemy from the row at the cleared-wave count; its death
 * callback leads to OnEnemyDie, which records the wave, pays the reward and waits for the coins.
 * FinishWave then goes to Win after the last wave, or to the perk cards, whose event brings
 * StartNextWave and the next enemy. Configure and Initialize must run before Setup. Flags such as
 * _finishPending, _waitingForCoins and _won keep late timers and repeated events from finishing a
 * wave or winning twice.
 */
#include "game/managements/gameplay/enemy/EnemyManager.h"

#include "engine/anim/InstancePool.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/common/enums/ECurrencyType.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/enemy/FireBall.h"
#include "game/ui/screen/WinScreen.h"
#include "game/ui/screen/perk/PerkScreen.h"
#include "game/ui/screen/topbar/HUDRewardEffect.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/ui_system/data/NotFoundException.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace Managements::Gameplay::Enemy {

using Common::Enums::ECurrencyType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using System::Audio::EGameplayAudio;
using Voskari::DependencyInjection::Extensions::GetService;
using Voskari::UIDomain::Abstraction::ECanvasType;
using Voskari::UIDomain::Abstraction::EPreviousScreenAct;

float EnemyManager::CoinFlightSeconds(std::int32_t reward)
{
    // Stands in for a coin flight of 1 to 10 coins that start 0.03 s apart: a reward of 5 gives
    // 0.12 + 0.9 = 1.02 s, and 10 or more gives 1.17 s.
    const std::int32_t coins = std::clamp(reward, 1, 10);
    return 0.03f * static_cast<float>(coins - 1) + 0.1f + 0.8f;
}

void EnemyManager::Configure(std::string enemyTemplate, Engine::SplineContainer* splineContainer)
{
    _enemyTemplate = std::move(enemyTemplate);
    _splineContainer = Engine::Ref<Engine::SplineContainer>(splineContainer);
}

void EnemyManager::Initialize(IServiceProvider* serviceProvider)
{
    _serviceProvider = serviceProvider;
    _storageOperation = GetService<Voskari::StorageSystem::Abstraction::IStorageOperation>(serviceProvider);
    _waveService = GetService<Services::Abstraction::IWaveService>(serviceProvider);
    _analytics = GetService<IGameAnalyticService>(serviceProvider);
    _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
    _screenStack = GetService<Voskari::UIDomain::Abstraction::IScreenStack>(serviceProvider);
    _audioEffect = GetService<System::Audio::IAudioEffect>(serviceProvider);
    _currencyService = GetService<Services::Abstraction::Economy::ICurrencyService>(serviceProvider);
    // Kept: the level service initialises a kept level again when it loads it again; subscribe only once.
    if (_listening) {
        // The services above are fetched again on each call, but a second set of listeners would
        // apply each stun, bleed or freeze event twice.
        return;
    }
    _listening = true;
    EventExtension::ListenToEvent<EEventType::StunEnemy, &EnemyManager::OnStunEnemy>(*_event, this);
    EventExtension::ListenToEvent<EEventType::RemoveEnemyArmor, &EnemyManager::OnRemoveEnemyArmor>(*_event, this);
    EventExtension::ListenToEvent<EEventType::AddBleedToEnemy, &EnemyManager::OnAddBleedToEnemy>(*_event, this);
    EventExtension::ListenToEvent<EEventType::FreezeEnemy, &EnemyManager::OnFreezeEnemy>(*_event, this);
    EventExtension::ListenToEvent<EEventType::ChangeEnemyToHex, &EnemyManager::OnChangeEnemyToHex>(*_event, this);
    EventExtension::ListenToEvent<EEventType::HpDebuffEnemy, &EnemyManager::OnHpDebuffEnemy>(*_event, this);
    EventExtension::ListenToEvent<EEventType::ApplyPoisonToEnemy,
                                  &EnemyManager::OnApplyPoisonToEnemy>(*_event, this);
    EventExtension::ListenToEvent<EEventType::EnemyAttackCompleted,
                                  &EnemyManager::OnEnemyAttackCompleted>(*_event, this);
    EventExtension::ListenToEvent<EEventType::OnChoosedCardShowed,
                                  &EnemyManager::OnChoosedCardShowed>(*_event, this);
    EventExtension::ListenToEvent<EEventType::OnCloseLevel, &EnemyManager::OnCloseLevel>(*_event, this);
    EventExtension::ListenToEvent<EEventType::OnPlayerDied, &EnemyManager::OnPlayerDied>(*_event, this);
    EventExtension::ListenToEvent<EEventType::OnPaidForRevive, &EnemyManager::OnPaidForRevive>(*_event, this);
}

void EnemyManager::Setup()
{
    SetCurrentEnemy();
}

// Returns null without a wave service, for a stage absent from the table and for an empty list. A
// non-null result therefore proves that _waveService is set and that there is at least one row,
// which SetCurrentEnemy relies on.
const std::vector<Tabulor::Generated::StagedataRow>* EnemyManager::StageRows() const
{
    if (_waveService == nullptr) {
        return nullptr;
    }
    const auto& table = _waveService->StageData();
    const auto found = table.find(_waveService->ChoosedStage());
    if (found == table.end() || found->second.empty()) {
        return nullptr;
    }
    return &found->second;
}

// A dead enemy keeps its place in _currentEnemy until its object is destroyed, so code that needs
// one able to act asks here and gets null for both dead and missing.
EnemyController* EnemyManager::LiveEnemy() const
{
    EnemyController* enemy = _currentEnemy.Get();
    return enemy != nullptr && !enemy->IsDead() ? enemy : nullptr;
}

// The plain damage from the enemy's row; stun, freeze and bleed do not enter into it, unlike the
// damage DoEnemyAction passes on.
std::int32_t EnemyManager::AttackBase() const
{
    const EnemyController* enemy = _currentEnemy.Get();
    return enemy != nullptr ? enemy->GetDamage() : 0;
}

void EnemyManager::SetCurrentEnemy()
{
    if (EnemyController* alive = LiveEnemy()) {
        alive->DoDestroy();
        // DoDestroy takes seconds to finish, so the handle is dropped now and events no longer
        // reach the enemy that is leaving. A dead enemy is not handled here, since its own death
        // callback removes it.
        _currentEnemy.Reset();
    }
    const auto* rows = StageRows();
    if (rows == nullptr) {
        Engine::Log::ErrorF("[EnemyManager] Stage {0} has no wave rows; no enemy is created",
                            _waveService != nullptr ? _waveService->ChoosedStage() : 0);
        return;
    }
    // The number of cleared waves is also the zero-based index of the next row: after 2 cleared
    // waves, row 2 is the third enemy. With 5 rows, a count of 5 means none is left.
    const std::int32_t wave = _waveService->PassedWavesCount();
    if (wave < 0 || static_cast<std::size_t>(wave) >= rows->size()) {
        // Every wave of the stage is already recorded (the last enemy fell before the stage was marked):
        // the stage is won.
        Engine::Log::WarningF("[EnemyManager] Stage {0} has {1} wave rows and {2} cleared waves; the stage is won",
                              _waveService->ChoosedStage(), rows->size(), wave);
        Win();
        return;
    }
    const Tabulor::Generated::StagedataRow& row = (*rows)[static_cast<std::size_t>(wave)];
    const EnemyData data{row.enemyid, row.hp, row.damage, row.coinreward};

    EnemyController* enemy = Engine::Resources::Instantiate<EnemyController>(_enemyTemplate, GetTransform().Parent());
    if (enemy == nullptr) {
        Engine::Log::ErrorF("[EnemyManager] The enemy template \"{0}\" has no EnemyController", _enemyTemplate);
        return;
    }
    // Must come before SetData, which takes the model from the pool that Initialize fetches.
    enemy->Initialize(_serviceProvider);
    // Set before the enemy moves, because without a path it arrives inside the call at the end of
    // this method, and OnEnemyArrived looks it up here.
    _currentEnemy = Engine::Ref<EnemyController>(enemy);
    _currentDeathHandled = false;
    // The death handling is told which enemy died: a later enemy made meanwhile is never mistaken for it.
    const Engine::Ref<EnemyController> dying(enemy);
    enemy->SetData(data, _splineContainer.Get(), Callback(this, &EnemyManager::OnEnemyArrived),
                   Callback::Bound(this, [this, dying] { OnEnemyDie(dying.Get()); }));
    // Placed before the walk starts: an enemy without a path stays where it is put, SPAWN_OFFSET_Z
    // from this manager along world z.
    Engine::Transform& enemyTransform = enemy->GetTransform();
    enemyTransform.SetRotation(GetTransform().Rotation());
    enemyTransform.SetPosition(GetTransform().Position() + Engine::Vector3(0.0f, 0.0f, SPAWN_OFFSET_Z));
    // The first enemy of a stage is put at the end of its path at once; later ones run in.
    if (wave != 0) {
        enemy->PlayRunAnimation(true);
    } else {
        enemy->PlayInstantSpline();
    }
}

void EnemyManager::OnEnemyArrived()
{
    if (EnemyController* enemy = _currentEnemy.Get()) {
        if (EnemyAnimationController* model = enemy->Model()) {
            model->PlayRunAnimation(false);
        }
    }
    // Cleared on arrival, not at creation, so the flag set by the last death holds during the
    // walk-in.
    _isEnemyDead = false;
    EventExtension::BroadcastEvent<EEventType::OnEnemySpawned>(*_event);
}

void EnemyManager::DoEnemyAction(DamageCallback callback)
{
    EnemyController* enemy = LiveEnemy();
    // The callback is not called for a dead or missing enemy, so the caller must not count on it
    // to go on.
    if (enemy == nullptr) {
        return;
    }
    if (enemy->BleedValue() > 0) {
        // Even when the bleed kills it, the attack that was under way still lands.
        enemy->TakeDamage(enemy->BleedValue());
    }
    // Worked out before RemoveDebuffs, so a stun of 1 still cancels this action and is used up by
    // it.
    const std::int32_t damage = enemy->IsStunned() || enemy->IsFrozen() ? 0 : enemy->GetDamage();
    // The callback may lead to the enemy's removal, so it is reached through a handle afterwards.
    const Engine::Ref<EnemyController> acting(enemy);
    callback(damage);
    if (EnemyController* still = acting.Get()) {
        still->RemoveDebuffs();
    }
}

void EnemyManager::ShootFireBall(const Engine::Transform& shootPoint, const Engine::Transform& target, Callback onDone)
{
    EnemyController* enemy = LiveEnemy();
    if (enemy == nullptr) {
        return; // a dead enemy throws nothing and its turn does not go on
    }
    // A frozen enemy throws nothing, but its turn must still end, so the callback runs at once;
    // the same holds when no fireball can be spawned.
    if (enemy->IsFrozen()) {
        onDone();
        return;
    }
    Engine::SceneObject* fireBall =
        Engine::InstancePool::Spawn(enemy->FireBallParticle(), shootPoint.Position(), shootPoint.Rotation());
    if (fireBall == nullptr) {
        onDone();
        return;
    }
    // Thrower and ball can both disappear during the flight, so the completion holds handles
    // instead of pointers.
    const Engine::Ref<EnemyController> thrower(enemy);
    const Engine::Ref<Engine::SceneObject> ball(fireBall);
    // The target's position is read once, at the throw, so the ball does not follow a target that
    // moves.
    Engine::Tweens::Move(fireBall->GetTransform(), target.Position(), FIREBALL_SECONDS)
        .SetEase(Engine::Ease::Linear)
        .SetLink(*this)
        .OnComplete([thrower, ball, onDone] {
            if (Engine::SceneObject* landed = ball.Get()) {
                if (auto* view = landed->GetComponentInChildren<FireBall>(true)) {
                    view->Stop();
                }
                // The ball goes back to its pool after a delay, whether or not the thrower is
                // still there.
                Engine::InstancePool::Despawn(*landed, FIREBALL_RETURN_SECONDS);
            }
            const EnemyController* owner = thrower.Get();
            // If the thrower died during the flight, the ball still lands but its hit and the rest
            // of the turn do not follow.
            if (owner != nullptr && !owner->IsDead()) {
                onDone();
            }
        });
}

void EnemyManager::RemoveIce()
{
    if (EnemyController* enemy = _currentEnemy.Get(); enemy != nullptr && enemy->IsFrozen()) {
        enemy->RemoveIce();
    }
}

void EnemyManager::TakeDamage(std::int32_t value)
{
    if (EnemyController* enemy = _currentEnemy.Get()) {
        enemy->TakeDamage(value);
    }
}

// This and the following status handlers pass the event to the current enemy. With none in place
// the event is lost; it is not kept for the next enemy.
void EnemyManager::OnStunEnemy()
{
    if (EnemyController* enemy = _currentEnemy.Get()) {
        enemy->StunNextTurn();
    }
}

void EnemyManager::OnRemoveEnemyArmor()
{
    if (EnemyController* enemy = _currentEnemy.Get()) {
        enemy->RemoveArmor();
    }
}

void EnemyManager::OnAddBleedToEnemy(std::int32_t value)
{
    if (EnemyController* enemy = _currentEnemy.Get()) {
        enemy->AddBleedToEnemy(value);
    }
}

void EnemyManager::OnFreezeEnemy(std::int32_t value)
{
    if (EnemyController* enemy = _currentEnemy.Get()) {
        enemy->FreezeNextTurn(value);
    }
}

void EnemyManager::OnChangeEnemyToHex(std::int32_t value)
{
    if (EnemyController* enemy = _currentEnemy.Get()) {
        enemy->ChangeToHex(value);
    }
}

void EnemyManager::OnHpDebuffEnemy(std::int32_t value)
{
    if (EnemyController* enemy = _currentEnemy.Get()) {
        enemy->HpDebuffEnemy(value);
    }
}

void EnemyManager::OnApplyPoisonToEnemy(std::int32_t value)
{
    if (EnemyController* enemy = _currentEnemy.Get()) {
        enemy->ApplyPoison(value);
    }
}

// Poison strikes after the enemy's attack and keeps its strength: with a value of 4, each
// completed attack costs the enemy 4 health until its death clears it.
void EnemyManager::OnEnemyAttackCompleted()
{
    if (EnemyController* enemy = _currentEnemy.Get(); enemy != nullptr && enemy->PoisonDamage() > 0) {
        enemy->DoPoisonDamage();
    }
}

// Covers the gap between health 0 and the delayed death callback. In that time the wave is not yet
// counted, so StartNextWave must not build an enemy from the same row again.
bool EnemyManager::IsEnemyDying() const
{
    const EnemyController* enemy = _currentEnemy.Get();
    return enemy != nullptr && enemy->IsDead() && !_currentDeathHandled;
}

void EnemyManager::OnEnemyDie(EnemyController* enemy)
{
    if (enemy == nullptr || _waveService == nullptr) {
        return;
    }
    // A callback from an earlier enemy must not mark the current one as handled.
    if (enemy == _currentEnemy.Get()) {
        _currentDeathHandled = true;
    }
    try {
        // Sent before AddWave, so the event carries the index of the wave just cleared. A failure
        // is logged and does not hold up the progress below.
        _analytics->NewProgressionEvent(Engine::Clients::ProgressionStatus::Complete,
                                        _waveService->ChoosedStage(), _waveService->PassedWavesCount());
    } catch (const std::exception& exception) {
        Engine::Log::Error(std::string("Failed to send progression event on enemy die: ") + exception.what());
    }
    enemy->ClearPoison();
    // Read before AddWave changes the count it is about; FinishWave uses the stored answer later.
    const bool isLastWave = _waveService->IsLastWave();
    _waveService->AddWave();
    if (_storageOperation != nullptr) {
        // The cleared wave is saved before the coin delay, so closing the game during it does not
        // bring this enemy back.
        _storageOperation->ForceSave();
    }
    _isEnemyDead = true;
    // Only starts the removal; the enemy stays valid for the rest of this method, which still
    // reads its reward.
    enemy->DoDestroy();
    EventExtension::BroadcastEvent<EEventType::OnEnemyDie>(*_event);

    _waitingIsLastWave = isLastWave;
    // Marks the wave as still owed its ending; FinishWave or OnCloseLevel clears it, whichever
    // comes first.
    _finishPending = true;
    const std::int32_t reward = enemy->GetCoinReward();
    // With no coins to wait for, the wave ends after the plain delay.
    if (reward <= 0) {
        Engine::Tweens::DelayedCall(COIN_DELAY, [this] { FinishWave(); }).SetLink(*this);
        return;
    }
    if (_currencyService != nullptr) {
        // The full reward is added now and the flight is only for show: a reward of 25 adds 25
        // coins, though the timing counts at most 10.
        _currencyService->AddCurrency(ECurrencyType::Coin, reward);
    }
    const Engine::Ref<EnemyController> source(enemy);
    Engine::Tweens::DelayedCall(COIN_DELAY, [this, source, reward] {
        _waitingForCoins = true;
        // A top bar's flight announces its landing; without one (or without a bus to hear the coins on), the
        // flight's time passing stands for it.
        const bool hasTopBar =
            _event.IsGiven() && UI::Screen::TopBar::HUDRewardEffect::AnyListening(GetWorld());
        // Added before the resource event goes out, so a landing announced during that broadcast
        // is still heard.
        EventExtension::ListenToEvent<EEventType::OnAllCoinsReachedHUD, &EnemyManager::OnAllCoinsReachedHUD>(
            *_event, this);
        // The enemy may be gone by now; the flight then gets no starting transform.
        EnemyController* from = source.Get();
        EventExtension::BroadcastEvent<EEventType::OnGetResource>(
            *_event, ECurrencyType::Coin, reward, from != nullptr ? &from->GetTransform() : nullptr);
        if (hasTopBar) {
            return;
        }
        Engine::Tweens::DelayedCall(CoinFlightSeconds(reward), [this] {
            if (!_waitingForCoins) {
                return;
            }
            // Broadcast instead of calling the handler directly, so other listeners learn of the
            // landing too.
            EventExtension::BroadcastEvent<EEventType::OnAllCoinsReachedHUD>(*_event);
            if (_waitingForCoins) {
                OnAllCoinsReachedHUD(); // nobody heard it: there is no bus
            }
        }).SetLink(*this);
    }).SetLink(*this);
}

void EnemyManager::OnAllCoinsReachedHUD()
{
    // The event can come when no wave is waiting, or twice for one flight; only the first one that
    // is waited for finishes the wave.
    if (!_waitingForCoins) {
        return;
    }
    _waitingForCoins = false;
    EventExtension::RemoveEventListener<EEventType::OnAllCoinsReachedHUD>(
        *_event, this, &EnemyManager::OnAllCoinsReachedHUD);
    FinishWave();
}

void EnemyManager::FinishWave()
{
    // Lets a wave end once, even when a timer fires after OnCloseLevel has already settled it.
    if (!_finishPending) {
        return;
    }
    _finishPending = false;
    if (_waitingIsLastWave) {
        Win();
    } else {
        ShowCards();
    }
}

void EnemyManager::Win()
{
    if (_won) {
        return;
    }
    // A win is held back while the hero is down, for instance when the last enemy falls after him.
    // OnPaidForRevive then calls Win again.
    if (_heroFallen) {
        if (!_winHeld) {
            Engine::Log::Info("[EnemyManager] The last enemy fell after the hero: the stage is not won unless "
                              "he is revived");
        }
        _winHeld = true;
        return;
    }
    // Set before the screen opens, so an event raised while it opens cannot record the stage a
    // second time.
    _won = true;
    bool shown = false;
    {
        // The passed stage and the reward the win screen pays as it shows reach the disk together.
        const Voskari::StorageSystem::Abstraction::SaveGroup saveTogether(_storageOperation);
        if (_waveService != nullptr) {
            _waveService->AddPassedStages();
        }
        // A screen that is not registered throws; that counts as not shown, and the level is left
        // directly below.
        try {
            shown = _screenStack->ShowScreenItem(std::string(WIN_SCREEN), ECanvasType::ScreenCanvas,
                                                 EPreviousScreenAct::None) != nullptr;
        } catch (const Voskari::UIDomain::Data::NotFoundException&) {
            shown = false;
        }
    }
    _audioEffect->PlaySound(std::vector<EGameplayAudio>{EGameplayAudio::Victory});
    if (!shown) {
        Engine::Log::InfoF("Stage {0} won", _waveService != nullptr ? _waveService->ChoosedStage() + 1 : 0);
        if (_leaveLevel) {
            _leaveLevel();
        }
    }
}

void EnemyManager::ShowCards()
{
    Voskari::UIDomain::Abstraction::IScreenItem* shown = nullptr;
    try {
        shown = _screenStack->ShowScreenItem(std::string(PERK_SCREEN), ECanvasType::ScreenCanvas,
                                             EPreviousScreenAct::None);
    } catch (const Voskari::UIDomain::Data::NotFoundException&) {
        shown = nullptr;
    }
    // The cast gives null for a missing screen and for one of another type. The next wave then
    // starts without cards, so the stage does not stall.
    auto* screen = dynamic_cast<UI::Screen::PerkScreen*>(shown);
    if (screen == nullptr) {
        StartNextWave();
        return;
    }
    // The enhancement cards; their OnChoosedCardShowed brings the next enemy.
    screen->SetData(false);
}

void EnemyManager::OnChoosedCardShowed(UI::Screen::PerkScreen* /*screen*/)
{
    StartNextWave();
}

void EnemyManager::StartNextWave()
{
    if (LiveEnemy() != nullptr || IsEnemyDying()) {
        return; // the home tile's perk cards, not a new wave: the dying enemy's own cards bring it
    }
    const auto* rows = StageRows();
    const std::int32_t wave = _waveService != nullptr ? _waveService->PassedWavesCount() : 0;
    // Checked again here because the count has moved on since the death: with 5 rows, counts 0 to
    // 4 bring an enemy and 5 does not.
    if (rows != nullptr && wave >= 0 && static_cast<std::size_t>(wave) < rows->size()) {
        SetCurrentEnemy();
    } else if (_waveService != nullptr) {
        _waveService->AddPassedStages();
    }
}

void EnemyManager::OnPlayerDied()
{
    _heroFallen = true;
}

void EnemyManager::OnPaidForRevive()
{
    _heroFallen = false;
    // The held win is cleared before Win runs, which now passes the check for a fallen hero.
    if (_winHeld) {
        _winHeld = false;
        Win();
    }
}

void EnemyManager::OnCloseLevel()
{
    // Acts only when the last enemy is dead and its win is still waiting for coins. Earlier waves
    // need nothing here, as OnEnemyDie saved them, and a fallen hero gets no win.
    if (!_finishPending || !_waitingIsLastWave || _won || _heroFallen) {
        return;
    }
    // These flags stop a timer that still fires after closing from showing the win screen or
    // recording the stage again.
    _finishPending = false;
    _waitingForCoins = false;
    _won = true;
    if (_waveService == nullptr) {
        return;
    }
    // Groups the passed stage and its reward into one save, as Win does, with the reward credited
    // here because no win screen will show.
    const Voskari::StorageSystem::Abstraction::SaveGroup saveTogether(_storageOperation);
    _waveService->AddPassedStages();
    if (_currencyService != nullptr) {
        UI::Screen::WinScreen::CreditStageReward(*_waveService, *_currencyService, _event);
    }
}

} // namespace Managements::Gameplay::Enemy
