// GameManager: the battle's turn loop. It joins the board, the dice, the hero and the enemy manager into
// turns: waiting for a roll -> player turn (the walk) -> the landing tile resolved -> shot in flight ->
// the enemy's turn -> waiting for a roll.
//
// It is the one owner of the board's and the dice manager's Initialize and Setup (neither is on the
// level's list), and it creates the hero from his template on the home tile at set-up.
//
// A landing (OnHeroMoveDone), in this order: highlights cleared; m = the tile's attack multiplier (1 off
// attack tiles); the shot's total = round-half-even(float(CurrentAttack) * bonus multiplier * m) in single
// precision; heal, coin and trap values cut toward zero and ignored below 1. A trap breaks the enemy's ice,
// announces OnHeroTrapped, hurts the hero and hands the turn to the enemy at once (no shot). Otherwise a
// current enemy that is alive and has arrived is shot at (OnAttackMultiplied first when m > 1); with no
// enemy ready there is neither shot nor enemy turn. Heal and coins apply in the same call, while the arrow
// flies.
//
// A hit deals the total; with the unseen-arrow perk a knife falls on the living enemy for the perk's value
// 0.5 s later; with the double shot a second arrow deals the plain CurrentAttack before the enemy's turn.
//
// The enemy's turn only starts for a current enemy that is alive, against a hero who is alive (a trap that
// kills the hero ends the turn there; his death leads to the lose screen): a frozen
// or stunned one acts at once for 0 damage; otherwise it turns to the hero (0.2 s), attacks, and its
// fireball's arrival deals the damage. EnemyAttackCompleted ends the turn. A dead enemy never acts: when
// it dies during its turn (a knife), its attack, fireball and EnemyAttackCompleted do not follow, and the
// battle goes on from its death (next wave or the stage's end).
//
// The win without a win screen goes back to the first scene through the level service. Analytics count
// stage and wave from 0 here (the analytics service sends them from 1). Every random draw (the knife's
// and meteor's start offset) comes from the game's seeded generator. Subscriptions, tweens and delayed
// calls end with this component.
//
// Ghost heroes (AddGhostToBoard, which nothing in the game sends): each is made from the hero template in
// the ghost role (Hero) with the event's number as its health, placed on the home tile's spot with a
// start index offset from the hero's (TileCount / 2 for the first; then TileCount / (4 x 2^((s - 1) / 2)),
// whole-number division, positive for an odd number s of ghosts already there and negative for an even
// one; wrapped into the ring), scaled to 0.7. They walk every throw with the hero, and the enemy's damage
// goes to one of the ghosts and the hero, drawn uniformly; a ghost that dies leaves the board. Orbs
// (AddOrbToHero) only log "Not Implemented".
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Fwd.h"
#include "game/managements/core/ISetuppable.h"
#include "game/managements/gameplay/IHero.h"
#include "game/managements/gameplay/board/ActionResolver.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Managements::Gameplay {

namespace Enemy {
class EnemyController;
class EnemyManager;
} // namespace Enemy

class DiceManager;
class MainBoard;
class RiggedDice;
class TileBase;

class GameManager final : public Engine::Component, public Managements::Core::ISetuppable
{
public:
    static constexpr float ENEMY_LOOK_SECONDS = 0.2f;
    static constexpr float PROJECTILE_SECONDS = 0.5f;
    static constexpr float GHOST_SCALE = 0.7f;

    struct SceneReferences
    {
        MainBoard* mainBoard = nullptr;
        DiceManager* diceManager = nullptr;          // optional
        Enemy::EnemyManager* enemyManager = nullptr; // optional
        std::string heroTemplate;
        Engine::SceneObject* heroParent = nullptr; // where the hero is made (null: the scene root)
        std::string meteoriteParticle;
        std::string meteoriteExplosionParticle;
        std::string knifeBloodParticle;
        std::string knifeParticle;
    };
    void SetSceneReferences(const SceneReferences& references);

    void Initialize(IServiceProvider* serviceProvider) override;
    void Setup() override;

    // The dice manager's callbacks (installed at set-up).
    void OnDiceClicked(std::int32_t sum, bool chosen);
    // False during the enemy's turn and while no living enemy stands: from the blow that fells one until
    // the next has arrived (the dice manager refuses a throw then).
    bool CanSelectDice() const;
    // The walk's callback: resolves the landing tile.
    void OnHeroMoveDone(TileBase* tile);

    // The k tiles from ring index c: (c + i) mod TileCount for i = 1..k; empty without a ring.
    std::vector<TileBase*> GetNextTiles(std::int32_t from, std::int32_t steps) const;
    std::int32_t TileCount() const;
    // Null before set-up and once the hero is gone.
    IHero* GetHero() const { return _hero.Get(); }
    bool IsEnemyTurn() const { return _isEnemyTurn; }
    bool IsLastOne() const { return _isLastOne; }
    // The ghosts on the board, in the order they came.
    std::vector<IHero*> Ghosts() const;
    // A new ghost's start offset from the hero's ring index, with that many ghosts already on the board.
    static std::int32_t GhostOffset(std::int32_t ghostsBefore, std::int32_t tileCount);

private:
    using IEvent = Voskari::EventDomain::Abstraction::IEvent;

    void OnShowHighlight(RiggedDice* dice, std::int32_t sum);
    void OnTileClicked(TileBase* tile);
    void OnEnemyDie();
    void OnPerkShootArrow(std::int32_t damage);
    void OnPerkFreezerShoot(std::int32_t damage);
    void OnPerkPoisonousShoot(std::int32_t damage);
    void OnAddGhostToBoard(std::int32_t maxHealth);
    void OnGhostDied(IHero* ghost);
    void OnAddOrbToHero(std::int32_t value);
    void OnShotHit();
    void OnSecondArrowHit();
    void OnPerkArrowHit();
    void EnemyAttack();
    void OnEnemyTurned();
    void OnEnemyAttackAnimationDone();
    void OnFireBallArrived();
    void DoAttackToHero(std::int32_t damage);
    void DropProjectile(const std::string& projectile, const std::string& impact, int impactSound,
                        std::int32_t damage, bool isKnife);
    void ApplyProjectile(Engine::SceneObject* projectile, const std::string& impact, int impactSound,
                         std::int32_t damage, bool isKnife);
    // The enemy manager's current enemy, or null.
    Enemy::EnemyController* CurrentEnemy() const;
    Enemy::EnemyController* ReadyEnemy() const;
    float BonusMultiplier() const;
    void PlayGameplay(int sound);

    Engine::Ref<MainBoard> _mainBoard;
    Engine::Ref<DiceManager> _diceManager;
    Engine::Ref<Enemy::EnemyManager> _enemyManager;
    std::string _heroTemplate;
    Engine::Ref<Engine::SceneObject> _heroParent;
    std::string _meteoriteParticle;
    std::string _meteoriteExplosionParticle;
    std::string _knifeBloodParticle;
    std::string _knifeParticle;

    IServiceProvider* _serviceProvider = nullptr;
    Services::Abstraction::Economy::ICurrencyService* _currencyService = nullptr;
    Voskari::DependencyInjection::OptionalService<IEvent> _event;
    Voskari::DependencyInjection::OptionalService<IGameAnalyticService> _analytics;
    Services::Abstraction::IWaveService* _waveService = nullptr;
    Services::Abstraction::IHeroService* _heroService = nullptr;
    Services::Abstraction::IPerkService* _perkService = nullptr;
    Services::Abstraction::ILevelService* _levelService = nullptr;
    Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> _audioEffect;
    // Resolved with the audio service; the turn loop itself makes no haptic call.
    Voskari::DependencyInjection::OptionalService<Services::Abstraction::Vibrate::IVibrationService>
        _vibrationService;
    std::unique_ptr<ActionResolver> _actionResolver;

    Engine::Ref<IHero> _hero;
    std::vector<Engine::Ref<IHero>> _ghostHero;
    bool _isEnemyTurn = false;
    bool _isLastOne = false;
    std::int32_t _shotTotal = 0;
    std::int32_t _perkArrowDamage = 0;
};

} // namespace Managements::Gameplay
