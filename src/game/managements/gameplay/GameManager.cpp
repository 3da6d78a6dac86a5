/*
 * Runs a battle turn as a chain of callbacks, each step starting the next and then returning. A
 * throw from the dice manager starts the hero's walk, the end of the walk resolves the tile, the
 * shot's hit hands over to the enemy, and the enemy's damage callback closes the turn. Between
 * steps, state lives in a few fields: the damage of the arrow in flight, the enemy-turn flag and
 * the walkers' ring indices. Scene objects are held as handles and read again in each step,
 * because an enemy, hero or ghost can vanish while an animation runs. Scene references must be set
 * before Initialize, and Initialize must run before Setup.
 */
#include "game/managements/gameplay/GameManager.h"

#include "engine/anim/InstancePool.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/common/Numeric.h"
#include "game/common/enums/ECurrencyType.h"
#include "game/common/enums/EPerkType.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/board/MainBoard.h"
#include "game/managements/gameplay/board/TileBase.h"
#include "game/managements/gameplay/dice/DiceManager.h"
#include "game/managements/gameplay/enemy/EnemyController.h"
#include "game/managements/gameplay/enemy/EnemyManager.h"
#include "game/managements/gameplay/hero/Hero.h"
#include "game/managements/gameplay/knife/Knife.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "game/services/abstraction/IGameAnalyticService.h"
#include "game/services/abstraction/IHeroService.h"
#include "game/services/abstraction/ILevelService.h"
#include "game/services/abstraction/IPerkService.h"
#include "game/services/abstraction/IVibrationService.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/systems/audio/IAudioEffect.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"

#include <algorithm>
#include <array>
#include <exception>

namespace Managements::Gameplay {

using Common::Enums::ECurrencyType;
using Common::Enums::EPerkType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Enemy::EnemyController;
using System::Audio::EGameplayAudio;
using Voskari::DependencyInjection::Extensions::GetService;

void GameManager::SetSceneReferences(const SceneReferences& references)
{
    _mainBoard = Engine::Ref<MainBoard>(references.mainBoard);
    _diceManager = Engine::Ref<DiceManager>(references.diceManager);
    _enemyManager = Engine::Ref<Enemy::EnemyManager>(references.enemyManager);
    _heroTemplate = references.heroTemplate;
    _heroParent = Engine::Ref<Engine::SceneObject>(references.heroParent);
    _meteoriteParticle = references.meteoriteParticle;
    _meteoriteExplosionParticle = references.meteoriteExplosionParticle;
    _knifeBloodParticle = references.knifeBloodParticle;
    _knifeParticle = references.knifeParticle;
}

void GameManager::Initialize(IServiceProvider* serviceProvider)
{
    _serviceProvider = serviceProvider;
    // Without a provider the plain service pointers stay null, and later code tests them and falls
    // back to a neutral value: multiplier 1, attack 0, no perk.
    if (serviceProvider != nullptr) {
        _currencyService = GetService<Services::Abstraction::Economy::ICurrencyService>(serviceProvider);
        _heroService = GetService<Services::Abstraction::IHeroService>(serviceProvider);
        _perkService = GetService<Services::Abstraction::IPerkService>(serviceProvider);
        _event = GetService<IEvent>(serviceProvider);
    }
    if (MainBoard* board = _mainBoard.Get()) {
        board->Initialize(serviceProvider);
    }
    if (DiceManager* dice = _diceManager.Get()) {
        dice->Initialize(serviceProvider);
    }
    if (serviceProvider != nullptr) {
        _analytics = GetService<IGameAnalyticService>(serviceProvider);
        _waveService = GetService<Services::Abstraction::IWaveService>(serviceProvider);
        _levelService = GetService<Services::Abstraction::ILevelService>(serviceProvider);
        _audioEffect = GetService<System::Audio::IAudioEffect>(serviceProvider);
        _vibrationService = GetService<Services::Abstraction::Vibrate::IVibrationService>(serviceProvider);
    }
    // Created here and used without a null test in OnHeroMoveDone, so no walk may finish before
    // Initialize has run.
    _actionResolver = std::make_unique<ActionResolver>(serviceProvider);
    IEvent& bus = *_event;
    EventExtension::ListenToEvent<EEventType::AddGhostToBoard, &GameManager::OnAddGhostToBoard>(bus, this);
    EventExtension::ListenToEvent<EEventType::AddOrbToHero, &GameManager::OnAddOrbToHero>(bus, this);
    EventExtension::ListenToEvent<EEventType::PerkShootArrow, &GameManager::OnPerkShootArrow>(bus, this);
    EventExtension::ListenToEvent<EEventType::PerkFreezerShoot, &GameManager::OnPerkFreezerShoot>(bus, this);
    EventExtension::ListenToEvent<EEventType::PerkPoisonousShoot, &GameManager::OnPerkPoisonousShoot>(bus,
                                                                                                      this);
    EventExtension::ListenToEvent<EEventType::OnShowHighlight, &GameManager::OnShowHighlight>(bus, this);
    EventExtension::ListenToEvent<EEventType::OnEnemyDie, &GameManager::OnEnemyDie>(bus, this);
    EventExtension::ListenToEvent<EEventType::OnTileClicked, &GameManager::OnTileClicked>(bus, this);
    if (Enemy::EnemyManager* enemies = _enemyManager.Get(); enemies != nullptr && _levelService != nullptr) {
        // The callback captures the service pointer and not this component, so leaving the level
        // does not depend on the manager still being there.
        Services::Abstraction::ILevelService* levelService = _levelService;
        enemies->SetLeaveLevel([levelService] { levelService->BackToMenu(); });
    }
}

// The order matters: the board is set up first because the hero's start position is read from one
// of its tiles, and the dice come after the hero because their callbacks act on him. If no hero
// can be made, the rest is still set up, but OnDiceClicked then ignores each throw.
void GameManager::Setup()
{
    MainBoard* board = _mainBoard.Get();
    if (board != nullptr) {
        board->Setup();
    }
    const TileCreator* creator = board != nullptr ? board->GetTileCreator() : nullptr;
    const std::int32_t home = creator != nullptr ? creator->HomeTileIndex : 0;
    const TileBase* homeTile = board != nullptr ? board->GetTileBuyIndex(home) : nullptr;

    Engine::SceneObject* parent = _heroParent.Get();
    Engine::SceneObject* made =
        Engine::Resources::Instantiate(_heroTemplate, parent != nullptr ? &parent->GetTransform() : nullptr);
    IHero* hero = nullptr;
    if (made != nullptr) {
        // A failed cast writes null into hero, so after the loop it holds either the first
        // component that implements IHero or null, never a stale match.
        for (Engine::Component* component : made->GetComponents<Engine::Component>()) {
            if ((hero = dynamic_cast<IHero*>(component)) != nullptr) {
                break;
            }
        }
    }
    if (hero == nullptr) {
        Engine::Log::ErrorF("[GameManager] The hero template \"{0}\" has no hero; the battle has no hero",
                            _heroTemplate);
    } else {
        _hero = Engine::Ref<IHero>(hero);
        hero->Initialize(_serviceProvider);
        hero->Setup();
        // With no home tile the hero starts at this component's own position, still with ring
        // index home (0 when there is no tile creator).
        const Engine::Vector3 position =
            homeTile != nullptr ? homeTile->GetTransform().Position() : GetTransform().Position();
        // The death callback is empty: this class does not react to the hero's death here, but
        // tests his health at the start of EnemyAttack.
        hero->SetData(position, home, IHero::Died([](IHero*) {}));
    }

    if (DiceManager* dice = _diceManager.Get()) {
        dice->Setup();
        dice->SetData(DiceManager::DiceClicked(this, &GameManager::OnDiceClicked),
                      DiceManager::CanSelectDice(this, &GameManager::CanSelectDice));
    }

    if (_waveService != nullptr) {
        // Reporting comes last and its exceptions are only logged, so a failing analytics call
        // cannot stop a battle that is already set up.
        try {
            _analytics->NewProgressionEvent(Engine::Clients::ProgressionStatus::Start, _waveService->ChoosedStage(),
                                            _waveService->PassedWavesCount());
        } catch (const std::exception& exception) {
            Engine::Log::Error(std::string("Failed to send progression start event: ") + exception.what());
        }
    }
}

// ---- the ring ----

std::int32_t GameManager::TileCount() const
{
    const MainBoard* board = _mainBoard.Get();
    return board != nullptr ? board->TileCount() : 0;
}

// A sum of 0 or less gives an empty path, and a sum above the tile count simply laps the ring,
// with tiles appearing more than once.
std::vector<TileBase*> GameManager::GetNextTiles(std::int32_t from, std::int32_t steps) const
{
    std::vector<TileBase*> path;
    const MainBoard* board = _mainBoard.Get();
    const std::int32_t count = TileCount();
    if (board == nullptr || count <= 0) {
        return path;
    }
    for (std::int32_t i = 1; i <= steps; ++i) {
        // The remainder is taken twice because C++ keeps the sign of a negative operand: with 20
        // tiles, -3 % 20 is -3, and adding 20 gives 17. Going 4 steps from 18 yields 19, 0, 1, 2.
        path.push_back(board->GetTileBuyIndex(((from + i) % count + count) % count));
    }
    return path;
}

// Builds the preview with the same GetNextTiles call that OnDiceClicked uses for the walk, so the
// path outlined for a sum is the path walked for it. Change both together.
void GameManager::OnShowHighlight(RiggedDice* dice, std::int32_t sum)
{
    const IHero* hero = _hero.Get();
    if (DiceManager* manager = _diceManager.Get(); manager != nullptr && hero != nullptr) {
        manager->HighlightPath(GetNextTiles(hero->CurrentTileIndex(), sum), dice);
    }
}

// Turns a clicked tile into the sum that would land on it. The tile is found by pointer, and one
// that is not on the ring is ignored.
void GameManager::OnTileClicked(TileBase* tile)
{
    const IHero* hero = _hero.Get();
    const MainBoard* board = _mainBoard.Get();
    DiceManager* dice = _diceManager.Get();
    if (tile == nullptr || hero == nullptr || board == nullptr || dice == nullptr) {
        return;
    }
    std::int32_t index = -1;
    for (std::int32_t i = 0; i < board->TileCount(); ++i) {
        if (board->GetTileBuyIndex(i) == tile) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        return;
    }
    // The ring is walked forwards only, so a tile behind the hero is reached by going round: hero
    // on 17, tile 2, 20 tiles gives -15, then 5. The result lies between 0 and the tile count
    // minus 1, and the hero's own tile gives 0.
    std::int32_t distance = index - hero->CurrentTileIndex();
    if (distance < 0) {
        distance += TileCount();
    }
    dice->Click(distance);
}

// Without an enemy manager only the turn flag counts. EnemyAttack sets that flag, and both
// DoAttackToHero and OnEnemyDie clear it; any new way out of the enemy's turn must clear it too,
// or the dice stay locked.
bool GameManager::CanSelectDice() const
{
    const Enemy::EnemyManager* enemies = _enemyManager.Get();
    return !_isEnemyTurn && (enemies == nullptr || (!enemies->IsEnemyDied() && !enemies->IsEnemyDying()));
}

// ---- the player's turn ----

void GameManager::OnDiceClicked(std::int32_t sum, bool /*chosen*/)
{
    IHero* hero = _hero.Get();
    const std::int32_t count = TileCount();
    if (hero == nullptr || count <= 0) {
        return;
    }
    // Cleared before OnPlayerTurnStart goes out, so a listener that sets it again for this turn is
    // not overwritten.
    if (_perkService != nullptr) {
        _perkService->SetPreventBreakIce(false);
    }
    _isLastOne = true;
    EventExtension::BroadcastEvent<EEventType::OnPlayerTurnStart>(*_event);
    // The start index is read once, before it is changed. The index jumps to the landing tile as
    // soon as the walk starts, not when it ends: from 17 with a sum of 6 on 20 tiles the path is
    // 18, 19, 0, 1, 2, 3 and the index becomes 3 at once.
    const std::int32_t from = hero->CurrentTileIndex();
    hero->MoveTo(GetNextTiles(from, sum), IHero::MoveDone(this, &GameManager::OnHeroMoveDone));
    hero->SetCurrentTileIndex(((from + sum) % count + count) % count);
    // Ghosts walk with an empty callback, so only the hero's arrival resolves a tile and a throw
    // causes one landing however many ghosts there are.
    for (IHero* ghost : Ghosts()) {
        const std::int32_t at = ghost->CurrentTileIndex();
        ghost->MoveTo(GetNextTiles(at, sum), IHero::MoveDone([](TileBase*) {}));
        ghost->SetCurrentTileIndex(((at + sum) % count + count) % count);
    }
}

float GameManager::BonusMultiplier() const
{
    return _perkService != nullptr ? _perkService->CurrentBonusAttackMultiplier() : 1.0f;
}

EnemyController* GameManager::CurrentEnemy() const
{
    const Enemy::EnemyManager* enemies = _enemyManager.Get();
    return enemies != nullptr ? enemies->CurrentEnemy() : nullptr;
}

// Stricter than CurrentEnemy: the main shot also needs an enemy that has finished running in,
// while the hit callbacks take whichever enemy is current when they run.
EnemyController* GameManager::ReadyEnemy() const
{
    EnemyController* enemy = CurrentEnemy();
    return enemy != nullptr && enemy->Health() > 0 && !enemy->IsRunning() ? enemy : nullptr;
}

void GameManager::OnHeroMoveDone(TileBase* tile)
{
    DiceManager* dice = _diceManager.Get();
    if (dice != nullptr) {
        dice->ClearHighlights();
    }
    // A null tile counts as a plain one: multiplier 1 and no heal, coin or trap, so the shot still
    // goes ahead.
    const float m = tile != nullptr ? _actionResolver->ResolveAttack(*tile) : 1.0f;
    const std::array<float, 2> multipliers{BonusMultiplier(), m};
    const std::int32_t total = _heroService != nullptr ? _heroService->GetCurrentAttack(multipliers) : 0;
    const float h = tile != nullptr ? _actionResolver->ResolveHeal(*tile) : 0.0f;
    const float c = tile != nullptr ? _actionResolver->ResolveCoin(*tile) : 0.0f;
    const float p = tile != nullptr ? _actionResolver->ResolveTrap(*tile) : 0.0f;
    // The roll is released before the trap or shot is handled. During the enemy's turn that
    // follows, CanSelectDice is what holds back the next throw.
    if (dice != nullptr) {
        dice->ResetRollState();
    }
    EventExtension::BroadcastEvent<EEventType::OmResetRollButton>(*_event);
    IHero* hero = _hero.Get();
    // The cut value decides the branch, not the raw one: 2.7 hurts for 2, while 0.9 becomes 0 and
    // the landing goes on to the shot.
    const std::int32_t trap = Common::Numeric::TruncateToInt(static_cast<double>(p));
    if (trap > 0) {
        if (Enemy::EnemyManager* enemies = _enemyManager.Get()) {
            enemies->RemoveIce();
        }
        EventExtension::BroadcastEvent<EEventType::OnHeroTrapped>(*_event);
        if (hero != nullptr) {
            hero->ShowTrapParticle();
            // Damage must come before EnemyAttack, which reads the hero's health to decide whether
            // there is still someone to attack.
            hero->Damage(trap);
        }
        EnemyAttack();
    } else if (EnemyController* enemy = ReadyEnemy(); enemy != nullptr && hero != nullptr) {
        if (m > 1.0f) {
            EventExtension::BroadcastEvent<EEventType::OnAttackMultiplied>(*_event, m);
        }
        // AttackDone carries no value, so the total waits in this field. It has to be written
        // before Attack is called, because OnShotHit reads it.
        _shotTotal = total;
        hero->Attack(enemy->EnemyBody(), IHero::AttackDone(this, &GameManager::OnShotHit));
    }
    const std::int32_t heal = Common::Numeric::TruncateToInt(static_cast<double>(h));
    // The hero is fetched again because the trap, the enemy's turn or an event listener above may
    // have removed him.
    if (heal > 0 && (hero = _hero.Get()) != nullptr) {
        hero->Heal(heal);
    }
    const std::int32_t coins = Common::Numeric::TruncateToInt(static_cast<double>(c));
    if (coins > 0) {
        if (_currencyService != nullptr) {
            _currencyService->AddCurrency(ECurrencyType::Coin, coins);
        }
        EventExtension::BroadcastEvent<EEventType::OnGetResource>(
            *_event, ECurrencyType::Coin, coins, tile != nullptr ? &tile->GetTransform() : nullptr);
    }
}

// Each way through this method leads on: either a second arrow flies and OnSecondArrowHit
// continues the turn, or EnemyAttack is called directly. A hit that kills needs no branch of its
// own, as EnemyAttack returns for a dead enemy.
void GameManager::OnShotHit()
{
    EnemyController* enemy = CurrentEnemy();
    if (enemy != nullptr) {
        enemy->TakeDamage(_shotTotal);
    }
    // Nothing waits for the knife. It lands 0.5 s later, when the enemy's 0.2 s turn towards the
    // hero may already be over, so the enemy can die in the middle of its own turn; OnEnemyDie
    // covers that case.
    if (_perkService != nullptr && _perkService->HasUnseenArrowStage() && enemy != nullptr && enemy->Health() > 0) {
        DropProjectile(_knifeParticle, _knifeBloodParticle, static_cast<int>(EGameplayAudio::Blood),
                       _perkService->GetPerkValue(EPerkType::UnseenArrowStage), true);
    }
    if (_perkService != nullptr && _perkService->HasDoubleShootStage()) {
        IHero* hero = _hero.Get();
        enemy = CurrentEnemy();
        if (enemy != nullptr && enemy->Health() > 0 && hero != nullptr) {
            hero->Attack(enemy->EnemyBody(), IHero::AttackDone(this, &GameManager::OnSecondArrowHit));
        } else {
            // The perk's turn is used up even when the first arrow left nobody to shoot at. The
            // other path does this in OnSecondArrowHit, so it happens once per turn either way.
            _perkService->ConsumeDoubleShootTurn();
            EnemyAttack();
        }
        // Returning here keeps the enemy's turn from starting while the second arrow is still in
        // flight.
        return;
    }
    EnemyAttack();
}

void GameManager::OnSecondArrowHit()
{
    if (EnemyController* enemy = CurrentEnemy()) {
        enemy->TakeDamage(_heroService != nullptr ? _heroService->CurrentAttack() : 0);
    }
    if (_perkService != nullptr) {
        _perkService->ConsumeDoubleShootTurn();
    }
    EnemyAttack();
}

// ---- the enemy's turn ----

void GameManager::EnemyAttack()
{
    // First link of the enemy's chain: EnemyAttack, OnEnemyTurned, OnEnemyAttackAnimationDone,
    // OnFireBallArrived, DoAttackToHero. A link that finds its enemy gone stops without calling
    // the next.
    EnemyController* enemy = CurrentEnemy();
    if (enemy == nullptr || enemy->Health() <= 0) {
        return; // no enemy, or its death is under way: there is no enemy turn
    }
    if (const IHero* hero = _hero.Get(); hero != nullptr && hero->Health() <= 0) {
        return; // the trap killed the hero: the enemy takes no turn against him
    }
    // Set before the broadcast, so listeners that ask already see the enemy's turn and a throw is
    // refused from this point.
    _isEnemyTurn = true;
    EventExtension::BroadcastEvent<EEventType::OnEnemyTurnStart>(*_event);
    // Listeners of OnEnemyTurnStart may have changed the current enemy, so the pointer from above
    // is not reused.
    enemy = CurrentEnemy();
    Enemy::EnemyManager* enemies = _enemyManager.Get();
    if (enemy == nullptr || enemies == nullptr) {
        return;
    }
    // Skips the turning, the animation and the fireball, but still ends in DoAttackToHero, which
    // clears the flag and announces the end of the turn.
    if (enemy->IsFrozen() || enemy->IsStunned()) {
        enemies->DoEnemyAction(Enemy::EnemyManager::DamageCallback(this, &GameManager::DoAttackToHero));
        return;
    }
    IHero* hero = _hero.Get();
    if (hero == nullptr) {
        return;
    }
    // LookAtTarget may return no tween. The next step is then called directly, as there is no
    // completion to wait for. The tween's callback holds a handle instead of this, so it does
    // nothing once the manager is gone.
    if (auto turning = enemy->LookAtTarget(hero->Location(), ENEMY_LOOK_SECONDS)) {
        const Engine::Ref<GameManager> self(this);
        turning->OnComplete([self] {
            if (GameManager* manager = self.Get()) {
                manager->OnEnemyTurned();
            }
        });
    } else {
        OnEnemyTurned();
    }
}

void GameManager::OnEnemyTurned()
{
    if (EnemyController* enemy = CurrentEnemy()) {
        enemy->PlayAttackAnimation(EnemyController::Callback(this, &GameManager::OnEnemyAttackAnimationDone));
    }
}

void GameManager::OnEnemyAttackAnimationDone()
{
    EnemyController* enemy = CurrentEnemy();
    Enemy::EnemyManager* enemies = _enemyManager.Get();
    IHero* hero = _hero.Get();
    if (enemy == nullptr || enemies == nullptr || hero == nullptr) {
        return;
    }
    enemies->ShootFireBall(enemy->EnemyShootPoint(), hero->DamagePoint(),
                           Enemy::EnemyManager::Callback(this, &GameManager::OnFireBallArrived));
}

// The fireball carries no damage itself; DoEnemyAction supplies the amount to DoAttackToHero.
void GameManager::OnFireBallArrived()
{
    if (Enemy::EnemyManager* enemies = _enemyManager.Get()) {
        enemies->DoEnemyAction(Enemy::EnemyManager::DamageCallback(this, &GameManager::DoAttackToHero));
    }
}

// The flag is cleared before damage and broadcast, so a listener of EnemyAttackCompleted already
// finds the enemy's turn over. Zero damage picks no target and draws no random number, but the
// event is still sent, since it is what ends the turn.
void GameManager::DoAttackToHero(std::int32_t damage)
{
    _isEnemyTurn = false;
    if (damage != 0) {
        IHero* target = _hero.Get();
        // Among the ghosts and the hero, uniformly; the last index is the hero. Without ghosts nothing is
        // drawn, so a battle without them draws what it always drew.
        if (const std::vector<IHero*> ghosts = Ghosts(); !ghosts.empty()) {
            // With two ghosts the draw is among 0, 1 and 2: 0 and 1 pick a ghost, 2 leaves the
            // hero as target, so each is hit one time in three.
            const int index = Engine::Random::Shared().Range(0, static_cast<int>(ghosts.size()) + 1);
            if (index < static_cast<int>(ghosts.size())) {
                target = ghosts[static_cast<std::size_t>(index)];
            }
        }
        if (target != nullptr) {
            target->TakeDamage(damage);
        }
    }
    EventExtension::BroadcastEvent<EEventType::EnemyAttackCompleted>(*_event);
}

// An enemy that dies during its turn may never reach DoAttackToHero. Without this reset the flag
// would stay set and no further throw would be allowed.
void GameManager::OnEnemyDie()
{
    _isEnemyTurn = false;
}

// ---- perk projectiles ----

void GameManager::OnPerkShootArrow(std::int32_t damage)
{
    // This perk drops a projectile from above, so it needs no hero, unlike the two arrow perks. It
    // needs a living enemy at launch; ApplyProjectile looks the target up again on landing.
    const EnemyController* enemy = CurrentEnemy();
    if (enemy == nullptr || enemy->Health() <= 0) {
        return;
    }
    DropProjectile(_meteoriteParticle, _meteoriteExplosionParticle, static_cast<int>(EGameplayAudio::MeteoriteExplosion),
                   damage, false);
}

void GameManager::OnPerkFreezerShoot(std::int32_t damage)
{
    EnemyController* enemy = CurrentEnemy();
    IHero* hero = _hero.Get();
    if (enemy == nullptr || enemy->Health() <= 0 || hero == nullptr) {
        return;
    }
    // Kept apart from _shotTotal, so a perk arrow does not change the damage of a normal shot that
    // is still in flight.
    _perkArrowDamage = damage;
    hero->Attack(enemy->EnemyBody(), IHero::AttackDone(this, &GameManager::OnPerkArrowHit));
}

// Both arrow perks share one path and deal only the damage given; this class applies no freeze or
// poison effect of its own.
void GameManager::OnPerkPoisonousShoot(std::int32_t damage)
{
    OnPerkFreezerShoot(damage);
}

// Does not call EnemyAttack: a perk arrow is extra damage and must not hand the turn over.
void GameManager::OnPerkArrowHit()
{
    if (EnemyController* enemy = CurrentEnemy()) {
        enemy->TakeDamage(_perkArrowDamage);
    }
}

// ---- ghost heroes ----

std::vector<IHero*> GameManager::Ghosts() const
{
    // Builds a new list of the ghosts still present. Callers can loop over it while _ghostHero
    // changes, for example when a ghost dies of the damage it has just been dealt.
    std::vector<IHero*> ghosts;
    for (const Engine::Ref<IHero>& handle : _ghostHero) {
        if (IHero* ghost = handle.Get()) {
            ghosts.push_back(ghost);
        }
    }
    return ghosts;
}

// Spreads ghosts in pairs on either side of the hero, each pair half as far away as the last. On
// 20 tiles the offsets for 0 to 6 earlier ghosts are 10, 5, -5, 2, -2, 1, -1; with 7 the division
// gives 0 and the ghost shares the hero's index.
std::int32_t GameManager::GhostOffset(std::int32_t ghostsBefore, std::int32_t tileCount)
{
    if (ghostsBefore <= 0) {
        return tileCount / 2;
    }
    const std::int32_t halvings = std::min((ghostsBefore - 1) / 2, 29); // past that the offset is 0 anyway
    const std::int32_t offset = tileCount / (4 * (1 << halvings));
    return ghostsBefore % 2 == 1 ? offset : -offset;
}

void GameManager::OnAddGhostToBoard(std::int32_t maxHealth)
{
    const IHero* hero = _hero.Get();
    const MainBoard* board = _mainBoard.Get();
    const std::int32_t count = TileCount();
    if (hero == nullptr || board == nullptr || count <= 0) {
        return;
    }
    Engine::SceneObject* parent = _heroParent.Get();
    Engine::SceneObject* made =
        Engine::Resources::Instantiate(_heroTemplate, parent != nullptr ? &parent->GetTransform() : nullptr);
    Hero* ghost = made != nullptr ? made->GetComponent<Hero>() : nullptr;
    if (ghost == nullptr) {
        if (made != nullptr) {
            // Removes the object just made, so a template without a Hero leaves nothing behind in
            // the scene.
            GetWorld().Destroy(*made);
        }
        Engine::Log::ErrorF("[GameManager] The hero template \"{0}\" has no hero; no ghost is added", _heroTemplate);
        return;
    }
    // Handles of vanished ghosts go first, because the list's size is used below as the number of
    // ghosts on the board and would otherwise give a wrong offset.
    std::erase_if(_ghostHero, [](const Engine::Ref<IHero>& handle) { return handle.Get() == nullptr; });
    ghost->SetRole(Hero::ERole::Ghost, maxHealth);
    ghost->Initialize(_serviceProvider);
    const std::int32_t offset = GhostOffset(static_cast<std::int32_t>(_ghostHero.size()), count);
    // Negative offsets need the double remainder: hero on 3, offset -5, 20 tiles gives -2, which
    // wraps to 18.
    const std::int32_t start = ((hero->CurrentTileIndex() + offset) % count + count) % count;
    const TileCreator* creator = board->GetTileCreator();
    const TileBase* home = creator != nullptr ? board->GetTileBuyIndex(creator->HomeTileIndex) : nullptr;
    const Engine::Vector3 position = home != nullptr ? home->GetTransform().Position() : GetTransform().Position();
    const Engine::Ref<GameManager> self(this);
    ghost->SetData(position, start, IHero::Died([self](IHero* fallen) {
        if (GameManager* manager = self.Get()) {
            manager->OnGhostDied(fallen);
        }
    }));
    // Added only after its offset is worked out, so the new ghost does not count itself.
    _ghostHero.emplace_back(ghost);
    ghost->GetTransform().SetLocalScale(Engine::Vector3(GHOST_SCALE));
}

void GameManager::OnGhostDied(IHero* ghost)
{
    // The ghost leaves the list before it is destroyed, so Ghosts() no longer offers it as a
    // walker or target. Empty handles are swept out in the same pass.
    std::erase_if(_ghostHero, [ghost](const Engine::Ref<IHero>& handle) {
        return handle.Get() == nullptr || handle.Get() == ghost;
    });
    if (ghost != nullptr) {
        ghost->DoDestroy();
    }
}

void GameManager::OnAddOrbToHero(std::int32_t /*value*/)
{
    Engine::Log::Info("Not Implemented");
}

void GameManager::DropProjectile(const std::string& projectile, const std::string& impact, int impactSound,
                                 std::int32_t damage, bool isKnife)
{
    EnemyController* enemy = CurrentEnemy();
    if (enemy == nullptr) {
        return;
    }
    PlayGameplay(static_cast<int>(EGameplayAudio::MeteoriteFire));
    // The flight aims at where the enemy stands now and is not corrected on the way. It starts 10
    // above that point, 5 back along z and up to 5 to either side.
    const Engine::Vector3 hitPoint = enemy->EnemyBody().Position();
    const float r = Engine::Random::Shared().Range(-5.0f, 5.0f);
    const Engine::Vector3 start = hitPoint + Engine::Vector3(r, 10.0f, -5.0f);
    Engine::SceneObject* made =
        projectile.empty() ? nullptr : Engine::InstancePool::Spawn(projectile, start, Engine::Math::Identity());
    const Engine::Ref<GameManager> self(this);
    const Engine::Ref<Engine::SceneObject> flying(made);
    // The callback copies the impact name and holds handles, as it runs after this method and its
    // reference parameters are gone. A projectile that vanishes on the way becomes null, and the
    // damage is still dealt.
    auto arrive = [self, flying, impact, impactSound, damage, isKnife] {
        if (GameManager* manager = self.Get()) {
            manager->ApplyProjectile(flying.Get(), impact, impactSound, damage, isKnife);
        }
    };
    if (made == nullptr) {
        // No projectile to show: the damage lands when the flight would have.
        Engine::Tweens::DelayedCall(PROJECTILE_SECONDS, arrive).SetLink(*this);
        return;
    }
    made->GetTransform().LookAt(hitPoint);
    Engine::Tweens::Move(made->GetTransform(), hitPoint, PROJECTILE_SECONDS)
        .SetEase(Engine::Ease::Linear)
        .SetLink(*this)
        .OnComplete(arrive);
}

void GameManager::ApplyProjectile(Engine::SceneObject* projectile, const std::string& impact, int impactSound,
                                  std::int32_t damage, bool isKnife)
{
    // The target is the enemy current on landing, which need not be the one aimed at. With no
    // enemy the sound and burst still play, at the projectile's position or, without one, at the
    // origin.
    EnemyController* enemy = CurrentEnemy();
    const Engine::Vector3 hitPoint =
        enemy != nullptr ? enemy->EnemyBody().Position()
                         : (projectile != nullptr ? projectile->GetTransform().Position() : Engine::Vector3(0.0f));
    if (projectile != nullptr) {
        // A knife goes back to the pool at once. Other projectiles stop emitting and stay 1.5 s
        // longer, so particles already in the air can fade out.
        if (isKnife) {
            if (auto* knife = projectile->GetComponent<Knife::Knife>()) {
                knife->StopParticle();
            }
            Engine::InstancePool::Despawn(*projectile);
        } else {
            if (auto* particle = projectile->GetComponent<Engine::ParticleEffect>()) {
                particle->Stop(true);
            }
            Engine::InstancePool::Despawn(*projectile, 1.5f);
        }
    }
    PlayGameplay(impactSound);
    if (!impact.empty()) {
        if (Engine::SceneObject* burst = Engine::InstancePool::Spawn(impact, hitPoint, Engine::Math::Identity())) {
            if (auto* particle = burst->GetComponent<Engine::ParticleEffect>()) {
                particle->Play(true);
            }
            Engine::InstancePool::Despawn(*burst, 2.0f);
        }
    }
    // Damage comes last, after the hit point has been read and the effects started, because it can
    // kill the enemy and set off whatever follows from its death.
    if (enemy != nullptr) {
        enemy->TakeDamage(damage);
    }
}

// The number is cast straight back to EGameplayAudio without a range check, so callers must pass a
// value taken from that enum.
void GameManager::PlayGameplay(int sound)
{
    _audioEffect->PlaySound(std::vector<EGameplayAudio>{static_cast<EGameplayAudio>(sound)});
}

} // namespace Managements::Gameplay
