/*
 * Drives the hero through a battle turn: placing, walking tile by tile, shooting, taking hits,
 * healing, dying and reviving. Initialize fetches the services and subscribes to the event bus,
 * and SetData then starts a life with its health and death callback. MoveTo ends in StartAttack,
 * which reports the reached tile; Attack turns the hero, waits for the release event and lets
 * ShootArrow fly the arrow to OnArrowArrived. Health lives in HealthController, and most changes
 * are followed by an event that tells the rest of the game. Tweens hold the hero by Ref and are
 * linked to him.
 */
#include "game/managements/gameplay/hero/Hero.h"

#include "engine/anim/InstancePool.h"
#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/common/enums/ECurrencyType.h"
#include "game/common/extensions/EventExtension.h"
#include "game/common/extensions/LayerExtension.h"
#include "game/managements/gameplay/HealthController.h"
#include "game/managements/gameplay/board/ActionTileBase.h"
#include "game/managements/gameplay/board/TileBase.h"
#include "game/managements/gameplay/hero/CharacterAnimation.h"
#include "game/managements/gameplay/vfx/ArrowEffects.h"
#include "game/managements/gameplay/vfx/HaloEffect.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "game/services/abstraction/IGameAnalyticService.h"
#include "game/services/abstraction/IHeroService.h"
#include "game/services/abstraction/IHeroUpgradeService.h"
#include "game/services/abstraction/ILevelService.h"
#include "game/services/abstraction/ILocationService.h"
#include "game/services/abstraction/IPerkService.h"
#include "game/services/abstraction/IVibrationService.h"
#include "game/ui/screen/perk/PerkScreen.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/systems/audio/IAudioEffect.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"
#include "voskari/ui_system/data/NotFoundException.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace Managements::Gameplay {

using Common::Enums::ECurrencyType;
using Common::Enums::EStatType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using System::Audio::EGameplayAudio;
using Voskari::DependencyInjection::Extensions::GetService;
using Voskari::EventDomain::Abstraction::IEvent;
using Voskari::UIDomain::Abstraction::ECanvasType;
using Voskari::UIDomain::Abstraction::EPreviousScreenAct;

namespace {

using Common::Extensions::SetLayerRecursively;

// Gives the object's world position, or the fallback when the object is null, so effects and
// arrows still have a place to start from.
Engine::Vector3 PositionOf(const Engine::SceneObject* object, Engine::Vector3 otherwise)
{
    return object != nullptr ? object->GetTransform().Position() : otherwise;
}

} // namespace

// Scene parts are held by Ref and may be missing, so the other methods test each one before use.
void Hero::Configure(const Parts& parts)
{
    _healthController = Engine::Ref<HealthController>(parts.healthController);
    _characterAnimation = Engine::Ref<CharacterAnimation>(parts.characterAnimation);
    _heroBody = Engine::Ref<Engine::SceneObject>(parts.heroBody);
    _heroDamagePoint = Engine::Ref<Engine::SceneObject>(parts.heroDamagePoint);
    _shootPoint = Engine::Ref<Engine::SceneObject>(parts.shootPoint);
    _trapParticleTransfrom = Engine::Ref<Engine::SceneObject>(parts.trapParticlePoint);
    _bloodEffect = Engine::Ref<Engine::ParticleEffect>(parts.bloodEffect);
    // These are template names for the instance pool, not objects. An empty name for the halo,
    // trap, heal, snow, explosion, blood or upgrade effect simply leaves that effect out.
    _arrowTemplate = parts.arrowTemplate;
    _haloTemplate = parts.haloTemplate;
    _trapParticle = parts.trapParticle;
    _healParticle = parts.healParticle;
    _snowEffect = parts.snowEffect;
    _explosionEffect = parts.explosionEffect;
    _enemyBloodParticle = parts.enemyBloodParticle;
    _upgradeParticle = parts.upgradeParticle;
    _physicalAttachPoints = parts.physicalAttachPoints;
    _heroParts = parts.heroParts;
}

void Hero::SetRole(ERole role, std::int32_t standInHealth)
{
    _role = role;
    _standInHealth = standInHealth;
}

// Runs once. The first call should already carry the provider: a call with null still initializes
// the health controller and sets the flag, so later calls return at once.
void Hero::Initialize(IServiceProvider* serviceProvider)
{
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    if (HealthController* health = _healthController.Get()) {
        health->Initialize(serviceProvider);
    }
    if (serviceProvider == nullptr) {
        return;
    }
    _taskRunner = GetService<Voskari::TaskDomain::Abstraction::ITaskRunner>(serviceProvider);
    _waveService = GetService<Services::Abstraction::IWaveService>(serviceProvider);
    _heroService = GetService<Services::Abstraction::IHeroService>(serviceProvider);
    _heroUpgradeService = GetService<Services::Abstraction::IHeroUpgradeService>(serviceProvider);
    _audioEffect = GetService<System::Audio::IAudioEffect>(serviceProvider);
    if (_role != ERole::Battle) {
        return; // a stand-in hears, tells and spends nothing of the battle's, and registers nowhere
    }
    _currencyService = GetService<Services::Abstraction::Economy::ICurrencyService>(serviceProvider);
    _screenStack = GetService<Voskari::UIDomain::Abstraction::IScreenStack>(serviceProvider);
    _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
    _analytics = GetService<IGameAnalyticService>(serviceProvider);
    _perkService = GetService<Services::Abstraction::IPerkService>(serviceProvider);
    _levelService = GetService<Services::Abstraction::ILevelService>(serviceProvider);
    _vibrationService = GetService<Services::Abstraction::Vibrate::IVibrationService>(serviceProvider);
    IEvent& bus = *_event;
    // Every listener added here except the revive one is taken off again in OnPressPlayButton, so
    // a new subscription needs a decision there as well.
    EventExtension::ListenToEvent<EEventType::OnPaidForRevive, &Hero::RevivePlayer>(bus, this);
    EventExtension::ListenToEvent<EEventType::OnChooseStatPerk, &Hero::OnCurrentStatsIncreased>(bus, this);
    EventExtension::ListenToEvent<EEventType::OnPlayButtonClicked, &Hero::OnPressPlayButton>(bus, this);
    EventExtension::ListenToEvent<EEventType::OnRollButtonClicked, &Hero::StopTrapParticle>(bus, this);
    EventExtension::ListenToEvent<EEventType::ActivateHaloArmor, &Hero::OnActivateHaloArmor>(bus, this);
    EventExtension::ListenToEvent<EEventType::DeactivateHaloArmor, &Hero::OnDeactivateHaloArmor>(bus, this);
    EventExtension::ListenToEvent<EEventType::UpdateMaxHealth, &Hero::OnMaxHealthUpdated>(bus, this);
    EventExtension::ListenToEvent<EEventType::RegeneratePlayerHealth, &Hero::OnRegenerateHealth>(bus, this);
    EventExtension::ListenToEvent<EEventType::OnChooseRewardFromPairTas, &Hero::OnPairTasRewardGained>(bus,
                                                                                                       this);
    if (_heroService != nullptr) {
        _heroService->RegisterHero(this);
    }
    // Where guides draw their path from.
    if (auto* locationService = GetService<Services::Abstraction::ILocationService>(serviceProvider)) {
        locationService->RegisterPlayer(&GetTransform());
    }
}

// Falls back to the hero's own transform, so a caller always gets a valid reference to aim at.
Engine::Transform& Hero::DamagePoint()
{
    Engine::SceneObject* point = _heroDamagePoint.Get();
    return point != nullptr ? point->GetTransform() : GetTransform();
}

std::int32_t Hero::Health() const
{
    const HealthController* health = _healthController.Get();
    return health != nullptr ? health->CurrentHealth() : 0;
}

// A hero without a health controller counts as dead, which makes TakeDamage and Damage ignore him;
// Health reports 0 in the same case.
bool Hero::IsDead() const
{
    const HealthController* health = _healthController.Get();
    return health == nullptr || health->IsDead();
}

// The base health, 100 without a hero service. GetCurrentMaxHealth can differ from it, since it
// asks for the current maximum of the run and only falls back to this value.
std::int32_t Hero::GetFullHealth() const
{
    return _heroService != nullptr ? _heroService->BaseHealth() : 100;
}

std::int32_t Hero::GetCurrentMaxHealth() const
{
    return _heroService != nullptr ? _heroService->CurrentMaxHealth() : GetFullHealth();
}

float Hero::BonusMultiplier() const
{
    return _perkService != nullptr ? _perkService->CurrentBonusAttackMultiplier() : 1.0f;
}

// The number must be a value of EGameplayAudio; it is cast back without a check.
void Hero::PlayGameplay(int sound)
{
    _audioEffect->PlaySound(std::vector<EGameplayAudio>{static_cast<EGameplayAudio>(sound)});
}

void Hero::Vibrate()
{
    _vibrationService->PlayVibrate();
}

void Hero::BroadcastHealth()
{
    EventExtension::BroadcastEvent<EEventType::UpdatePlayerStat>(*_event, EStatType::health, Health());
}

// ---- placing ----

void Hero::SetData(Engine::Vector3 position, std::int32_t startIndex, Died onDied)
{
    // Starts a life: the new death callback replaces the last one, and an earlier halo loss no
    // longer blocks its restoring below.
    _onPlayerDied = std::move(onDied);
    _suppressHaloRestoreThisLife = false;
    // With at least one wave passed, the run is a resumed one and the hero continues with the
    // health kept for the run. With 0 passed waves he starts at the base health, whatever the
    // current maximum is.
    const bool resumed = _waveService != nullptr && _waveService->PassedWavesCount() > 0;
    std::int32_t maxHealth = GetCurrentMaxHealth();
    std::int32_t startHealth = resumed && _heroService != nullptr ? _heroService->HealthInRun() : GetFullHealth();
    if (_role != ERole::Battle) {
        maxHealth = startHealth = _standInHealth > 0 ? _standInHealth : GetFullHealth();
    }
    if (HealthController* health = _healthController.Get()) {
        health->SetMaxHealth(maxHealth);
        health->SetCurrentHealth(startHealth);
        health->MarkAlive();
        health->UpdateUI(false);
        const HealthController::DieCallback died(this, &Hero::OnPlayerDie);
        // SetData can run again on the same hero. Removing the callback before adding it keeps it
        // registered once, so one death is not handled twice.
        health->RemoveOnDie(died);
        health->AddOnDie(died);
    }
    _currentTileIndex = startIndex;
    GetTransform().SetPosition(position);
    // The hero starts out facing along negative X.
    GetTransform().SetRotation(Engine::Math::LookRotation(Engine::Vector3(-1.0f, 0.0f, 0.0f)));
    // The empty item id refreshes the visible equipment without playing an upgrade burst.
    TryApplyPhysicalUpgrades({});
    EventExtension::BroadcastEvent<EEventType::UpdateMaxHealth>(*_event, GetCurrentMaxHealth());
    BroadcastHealth();
    // A halo still worn is kept. Only a hero without one gets it back, and only if charges are
    // left.
    if (_haloArmorObject.Get() == nullptr) {
        CheckAndRestoreHaloArmor();
    }
}

// ---- walking ----

void Hero::MoveTo(const std::vector<TileBase*>& tiles, MoveDone onMoveDone)
{
    // Null tiles are dropped and the rest are held by Ref, because the callbacks below run later,
    // when a tile may be gone. The walk runs over every tile but the last and then jumps onto that
    // one: three tiles give two moves of STEP_SECONDS and one jump of JUMP_SECONDS, and a single
    // tile gives only the jump.
    std::vector<Engine::Ref<TileBase>> path;
    for (TileBase* tile : tiles) {
        if (tile != nullptr) {
            path.emplace_back(tile);
        }
    }
    _onMoveDone = std::move(onMoveDone);
    // With nowhere to go the move still finishes: the callback gets a null tile and
    // OnPlayerMoveDone is sent, so a caller waiting for the end of the move is not left hanging.
    if (path.empty()) {
        StartAttack(nullptr);
        return;
    }
    _isMoving = true;
    if (CharacterAnimation* animation = _characterAnimation.Get()) {
        animation->PlayRunAnimation(true);
    }
    // Ends an earlier walk first, so two sequences never pull the same transform.
    _walk.Kill();
    _walk = Engine::Tweens::NewSequence();
    _walk.SetLink(*this);
    Engine::Transform& self = GetTransform();
    const Engine::Ref<Hero> hero(this);
    const Engine::Ref<TileBase> first = path.front();
    // Turns the hero while the first move or the jump is already running, since a callback takes
    // no time in the sequence.
    _walk.AppendCallback([hero, first] {
        Hero* me = hero.Get();
        TileBase* tile = first.Get();
        if (me != nullptr && tile != nullptr) {
            Engine::Tweens::RotateQuaternion(me->GetTransform(), tile->TargetRotation, STEP_SECONDS).SetLink(*me);
        }
    });
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Engine::Ref<TileBase> step = path[i];
        TileBase* tile = step.Get();
        // The position is read now, while the sequence is built, so a tile that moves later does
        // not change the path.
        _walk.Append(Engine::Tweens::Move(self, tile->GetTransform().Position(), STEP_SECONDS));
        _walk.AppendCallback([hero, step] {
            Hero* me = hero.Get();
            TileBase* at = step.Get();
            if (me == nullptr || at == nullptr) {
                return;
            }
            me->ShowAbilityScreen(*at);
            me->PlayGameplay(static_cast<int>(EGameplayAudio::FootStep));
            me->TileStepTween(at->GetTransform(), 0.1f, 0.1f);
            // On arrival the hero turns to this tile's own direction, which points him along the
            // next leg.
            Engine::Tweens::RotateQuaternion(me->GetTransform(), at->TargetRotation, STEP_SECONDS).SetLink(*me);
        });
    }
    const Engine::Ref<TileBase> last = path.back();
    TileBase* lastTile = last.Get();
    // Copied by value, so the turn at landing does not depend on the tile still existing.
    _jumpLandingRotation = lastTile->TargetRotation;
    _walk.AppendCallback([hero] {
        if (Hero* me = hero.Get()) {
            if (CharacterAnimation* animation = me->_characterAnimation.Get()) {
                animation->PlayRunAnimation(false);
            }
        }
    });
    _walk.AppendCallback([hero] {
        if (Hero* me = hero.Get()) {
            // Set before the animation is asked for: without an animator PlayJumpAnimation calls
            // OnJumpDone at once, and with the flag still false that turn would be lost.
            me->_jumpTurnPending = true;
            if (CharacterAnimation* animation = me->_characterAnimation.Get()) {
                animation->PlayJumpAnimation();
            }
        }
    });
    _walk.Append(Engine::Tweens::Jump(self, lastTile->GetTransform().Position(), 1.0f, 1, JUMP_SECONDS)
                     .SetEase(Engine::Ease::Linear)
                     .OnComplete([hero, last] {
                         Hero* me = hero.Get();
                         TileBase* at = last.Get();
                         if (me == nullptr || at == nullptr) {
                             return;
                         }
                         // The last tile is not part of the loop above, so its card screen and
                         // footstep are handled here, when the jump lands.
                         me->ShowAbilityScreen(*at);
                         me->PlayGameplay(static_cast<int>(EGameplayAudio::FootStep));
                     }));
    _walk.AppendCallback([hero, last] {
        Hero* me = hero.Get();
        TileBase* at = last.Get();
        if (me == nullptr || at == nullptr) {
            return;
        }
        // Tile and hero sink and rise by the same amount and time, so the hero seems to press the
        // tile down.
        me->TileStepTween(at->GetTransform(), 0.2f, 0.15f);
        me->TileStepTween(me->GetTransform(), 0.2f, 0.15f);
    });
    _walk.OnComplete([hero, last] {
        Hero* me = hero.Get();
        if (me == nullptr) {
            return;
        }
        TileBase* at = last.Get();
        const ActionTileBase* actionTile = at != nullptr ? at->ActionTile() : nullptr;
        // Set before StartAttack, because a shot started from its callback reads the tile type to
        // decide on a fire arrow. A tile without an action, or one that is gone, counts as Blank.
        me->currentTileType = actionTile != nullptr ? actionTile->TileType : ETileType::Blank;
        me->StartAttack(at);
        // Cleared after the callback and the event, so their listeners still see the hero as
        // moving.
        me->_isMoving = false;
    });
}

// Reached from the jump clip's event or directly when there is no animator. The pending flag lets
// each jump turn the hero once and ignores landing events that belong to no jump of MoveTo.
void Hero::OnJumpDone()
{
    if (!_jumpTurnPending) {
        return;
    }
    _jumpTurnPending = false;
    Engine::Tweens::RotateQuaternion(GetTransform(), _jumpLandingRotation, 0.05f).SetLink(*this);
}

// Dips the target and brings it back to the height it had at the call. From y 0 with down 0.2 and
// duration 0.15 it reaches -0.2 after 0.15 s and 0 again after 0.3 s. The height is taken at the
// start, so a call during another dip would return to the lowered height.
void Hero::TileStepTween(Engine::Transform& target, float down, float duration)
{
    const float height = target.Position().y;
    Engine::Sequence dip = Engine::Tweens::NewSequence();
    dip.Append(Engine::Tweens::MoveY(target, height - down, duration));
    dip.Append(Engine::Tweens::MoveY(target, height, duration));
    dip.SetLink(*this);
}

// Opens the card screen when the hero passes or lands on a Home tile; other tiles return at once.
void Hero::ShowAbilityScreen(TileBase& tile)
{
    const ActionTileBase* actionTile = tile.ActionTile();
    if (actionTile == nullptr || actionTile->TileType != ETileType::Home) {
        return;
    }
    Voskari::UIDomain::Abstraction::IScreenItem* shown = nullptr;
    try {
        shown = _screenStack->ShowScreenItem(std::string(PERK_SCREEN), ECanvasType::ScreenCanvas,
                                             EPreviousScreenAct::None);
    } catch (const Voskari::UIDomain::Data::NotFoundException&) {
        // A screen missing from the configuration counts as not shown. The time scale is then left
        // alone, as no screen would be there to put it back.
        shown = nullptr;
    }
    if (shown != nullptr) {
        // Paused before the cards are dealt: a tile with nothing to offer closes the screen at once, and
        // its close puts the time scale back to 1.
        Engine::Time::SetTimeScale(0.0f);
        if (auto* screen = dynamic_cast<UI::Screen::PerkScreen*>(shown)) {
            screen->SetData(true);
        }
    }
}

void Hero::StartAttack(TileBase* tile)
{
    // Copied to a local, so the callback may replace _onMoveDone while it runs. The event follows
    // even when nobody is left to take the callback.
    MoveDone onMoveDone = _onMoveDone;
    if (onMoveDone.IsAlive()) {
        onMoveDone(tile);
    }
    EventExtension::BroadcastEvent<EEventType::OnPlayerMoveDone>(*_event);
}

// The turn waits 1.1 s and takes 1 s, so the hero faces along the tile again 2.1 s after the call.
void Hero::ResetRotation(TileBase& tile)
{
    Engine::Tweens::RotateQuaternion(GetTransform(), tile.TargetRotation, 1.0f).SetDelay(1.1f).SetLink(*this);
}

// ---- shooting ----

float Hero::LookYaw(Engine::Vector3 target) const
{
    // Gives the yaw in degrees, with 0 along positive Z and 90 along positive X, plus a correction
    // by board index. For a target straight along Z the plain yaw is 0: index 3 or 15 turns it
    // into 45, index 10 into -45, and indices 6 and 14 leave it at 0.
    Engine::Vector3 offset = target - GetTransform().Position();
    offset.y = 0.0f;
    float yaw = glm::degrees(std::atan2(offset.x, offset.z));
    if ((_currentTileIndex >= 0 && _currentTileIndex <= 5) || _currentTileIndex == 15) {
        yaw += 45.0f;
    } else if (_currentTileIndex >= 7 && _currentTileIndex <= 13) {
        yaw -= 45.0f;
    }
    return yaw;
}

Engine::Tween Hero::LookAtTarget(Engine::Vector3 target, float duration)
{
    return Engine::Tweens::Rotate(GetTransform(), Engine::Vector3(0.0f, LookYaw(target), 0.0f), duration)
        .SetLink(*this);
}

// Only prepares the shot: it keeps the target and the callback, turns the hero and then starts the
// shoot clip. The arrow leaves in AttackAnimationTrigger, when the clip reports the release.
void Hero::Attack(Engine::Transform& enemy, AttackDone onAttackDone)
{
    _enemy = Engine::Ref<Engine::SceneObject>(&enemy.Owner());
    _onAttackDone = std::move(onAttackDone);
    _shotPending = true;
    const Engine::Ref<Hero> hero(this);
    LookAtTarget(enemy.Position(), LOOK_SECONDS).OnComplete([hero] {
        if (Hero* me = hero.Get()) {
            if (CharacterAnimation* animation = me->_characterAnimation.Get()) {
                animation->PlayShootAnimation();
            } else {
                // Without an animation component no release event can come, so the shot is
                // released here.
                me->AttackAnimationTrigger();
            }
        }
    });
}

// The pending flag allows one arrow per Attack. A repeated clip event, or one without an attack
// before it, does nothing.
void Hero::AttackAnimationTrigger()
{
    if (!_shotPending) {
        return;
    }
    _shotPending = false;
    PlayGameplay(static_cast<int>(EGameplayAudio::PlayerAttack));
    Vibrate();
    ShootArrow(_enemy.Get());
}

void Hero::ShootArrow(Engine::SceneObject* target)
{
    // The callback is moved out of the member and belongs to this arrow from here on, so a later
    // Attack can store its own while this one is still flying.
    AttackDone onHit = std::move(_onAttackDone);
    _onAttackDone = {};
    const Engine::Vector3 start = PositionOf(_shootPoint.Get(), GetTransform().Position());
    Engine::SceneObject* arrow =
        target != nullptr ? Engine::InstancePool::Spawn(_arrowTemplate, start, GetTransform().Rotation()) : nullptr;
    // The turn must go on without an arrow, so the hit callback still runs. If the target itself
    // is gone, OnArrowArrived is skipped: no effect is sent and the bonus multiplier is not used
    // up.
    if (arrow == nullptr) {
        // Nothing to fly (no target left, or no arrow template): the shot lands at once.
        if (target != nullptr) {
            OnArrowArrived(nullptr, target);
        }
        if (onHit.IsAlive()) {
            onHit();
        }
        return;
    }
    auto* effects = arrow->GetComponent<VFX::ArrowEffects>();
    if (effects != nullptr) {
        effects->Initialize(_taskRunner);
        // The same conditions are tested again in OnArrowArrived, so the look of the arrow and the
        // effects of its landing have to be changed together. Several effects can be on at once.
        if (currentTileType == ETileType::Attack || BonusMultiplier() > 1.0f) {
            effects->EnableEffect(VFX::EArrowEffectType::Fire);
        }
        if (_perkService != nullptr && _perkService->HasPoisonousArrow()) {
            effects->EnableEffect(VFX::EArrowEffectType::Poison);
        }
        if (_perkService != nullptr && _perkService->HasFreezeArrow()) {
            effects->EnableEffect(VFX::EArrowEffectType::Ice);
        }
    }
    // Aims at where the target stands at launch; the arrow does not follow it afterwards.
    const Engine::Vector3 aim = target->GetTransform().Position();
    // Taking the arrow's own height keeps it level and turns it only sideways. The length test
    // skips LookAt when the target is straight above or below, where no direction is left.
    Engine::Vector3 flat(aim.x, arrow->GetTransform().Position().y, aim.z);
    if (glm::length(flat - arrow->GetTransform().Position()) > 1e-4f) {
        arrow->GetTransform().LookAt(flat);
    }
    Engine::Vector3 distance = aim - GetTransform().Position();
    // The flight has one of two fixed times, chosen by the distance from the hero rather than from
    // the arrow.
    _shootDuration = glm::length(distance) < LONG_SHOT_DISTANCE ? SHORT_SHOT_SECONDS : LONG_SHOT_SECONDS;
    const Engine::Ref<Hero> hero(this);
    const Engine::Ref<Engine::SceneObject> flying(arrow);
    const Engine::Ref<Engine::SceneObject> aimed(target);
    Engine::Tweens::Move(arrow->GetTransform(), aim, _shootDuration)
        .SetEase(Engine::Ease::Linear)
        .SetLink(*this)
        .OnComplete([hero, flying, aimed, onHit] {
            // Status effects are sent before the hit callback. The callback runs even if the hero
            // is gone at that moment, since it does not go through him.
            if (Hero* me = hero.Get()) {
                me->OnArrowArrived(flying.Get(), aimed.Get());
            }
            if (onHit.IsAlive()) {
                // Captures are const in a lambda that is not mutable, so a copy is called.
                AttackDone call = onHit;
                call();
            }
        });
}

// Perks and tile type are read at landing, not at launch. The arrow is null when the shot landed
// without flying, and the target is null when it vanished during the flight.
void Hero::OnArrowArrived(Engine::SceneObject* arrow, Engine::SceneObject* target)
{
    const bool poison = _perkService != nullptr && _perkService->HasPoisonousArrow();
    const bool ice = _perkService != nullptr && _perkService->HasFreezeArrow();
    const bool fire = currentTileType == ETileType::Attack || BonusMultiplier() > 1.0f;
    if (poison) {
        EventExtension::BroadcastEvent<EEventType::ActivatePoison>(*_event);
    }
    if (ice) {
        EventExtension::BroadcastEvent<EEventType::FreezeEnemy>(*_event, 1);
        if (target != nullptr && !_snowEffect.empty()) {
            if (Engine::SceneObject* snow = Engine::InstancePool::Spawn(_snowEffect, target->GetTransform().Position(),
                                                                        Engine::Math::Identity(),
                                                                        &target->GetTransform())) {
                // The snow is a child of the target, so a zero local position and no local
                // rotation place it exactly on the target and let it move along.
                snow->GetTransform().SetLocalPosition(Engine::Vector3(0.0f));
                snow->GetTransform().SetLocalRotation(Engine::Math::Identity());
                if (auto* particle = snow->GetComponent<Engine::ParticleEffect>()) {
                    particle->Play(true);
                }
            }
        }
    }
    const Engine::Vector3 at = PositionOf(target, GetTransform().Position());
    if (fire) {
        SpawnTimed(_explosionEffect, at, 1.0f);
        PlayGameplay(static_cast<int>(EGameplayAudio::FireArrowExplosion));
        if (_perkService != nullptr) {
            // The bonus lasts for one shot. It is back at 1 before the hit callback runs, so code
            // that needs the raised value must read it before the landing.
            _perkService->SetCurrentBonusAttackMultiplier(1.0f);
        }
        EventExtension::BroadcastEvent<EEventType::OnAttackMultiplied>(*_event, 1.0f);
    }
    // Plain blood is for shots without poison or ice that were not made from an Attack tile. A
    // shot that burns only through the bonus multiplier therefore shows both the explosion and the
    // blood.
    if (!poison && !ice && currentTileType != ETileType::Attack) {
        SpawnTimed(_enemyBloodParticle, at, 2.0f);
        PlayGameplay(static_cast<int>(EGameplayAudio::ArrowImpact));
    }
    if (arrow != nullptr) {
        if (auto* effects = arrow->GetComponent<VFX::ArrowEffects>()) {
            effects->HideArrow();
        } else {
            // An arrow without an effects component has nothing to hide it, so it goes straight
            // back to the pool.
            Engine::InstancePool::Despawn(*arrow);
        }
    }
}

// Plays a one-off effect in the world, not attached to anything, and returns it to the pool after
// the given seconds. An empty name does nothing.
void Hero::SpawnTimed(const std::string& templateName, Engine::Vector3 position, float seconds)
{
    if (templateName.empty()) {
        return;
    }
    if (Engine::SceneObject* made = Engine::InstancePool::Spawn(templateName, position, Engine::Math::Identity())) {
        if (auto* particle = made->GetComponent<Engine::ParticleEffect>()) {
            particle->Play(true);
        }
        Engine::InstancePool::Despawn(*made, seconds);
    }
}

// ---- damage ----

bool Hero::ConsumeHaloCharge()
{
    // True means a charge was spent and the hit is absorbed whole. The visible halo is not touched
    // here; it goes when DeactivateHaloArmor is heard.
    if (_perkService == nullptr || !_perkService->TryConsumeHaloArmorCharge()) {
        return false;
    }
    PlayGameplay(static_cast<int>(EGameplayAudio::DeactiveShield));
    Vibrate();
    return true;
}

// An enemy's hit. The dead check comes before the halo, so a fallen hero wastes no charge, and the
// halo comes before the perk notification, so an absorbed hit does not count as damage dealt to
// him.
void Hero::TakeDamage(std::int32_t value)
{
    if (IsDead()) {
        return; // a dead hero is never hit
    }
    if (ConsumeHaloCharge()) {
        return;
    }
    if (_perkService != nullptr) {
        _perkService->NotifyEnemyDealtDamageToHero();
    }
    if (CharacterAnimation* animation = _characterAnimation.Get()) {
        animation->PlayDamageAnimation(true);
    }
    if (HealthController* health = _healthController.Get()) {
        health->TakeDamage(value);
    }
    if (Engine::ParticleEffect* blood = _bloodEffect.Get()) {
        blood->Play(true);
    }
    EventExtension::BroadcastEvent<EEventType::ShowDamageEffect>(*_event);
    BroadcastHealth();
    PlayGameplay(static_cast<int>(EGameplayAudio::PlayerGetDamage));
    Vibrate();
}

// A trap's hit. It respects death and the halo as TakeDamage does, but it tells the perk service
// nothing and plays neither the blood nor the damage animation.
void Hero::Damage(std::int32_t trapValue)
{
    if (IsDead()) {
        return;
    }
    if (ConsumeHaloCharge()) {
        return;
    }
    if (HealthController* health = _healthController.Get()) {
        health->TakeDamage(trapValue);
    }
    BroadcastHealth();
    PlayGameplay(static_cast<int>(EGameplayAudio::Trap));
    Vibrate();
    EventExtension::BroadcastEvent<EEventType::ShowDamageEffect>(*_event);
    const Engine::Ref<Hero> hero(this);
    // The hero's own hurt sound follows 0.2 s later, so it does not cover the trap's sound.
    Engine::Tweens::DelayedCall(0.2f, [hero] {
        if (Hero* me = hero.Get()) {
            me->PlayGameplay(static_cast<int>(EGameplayAudio::PlayerGetDamage));
        }
    }).SetLink(*this);
}

void Hero::ShowTrapParticle()
{
    if (CharacterAnimation* animation = _characterAnimation.Get()) {
        animation->PlayDizzyAnimation(true);
    }
    // At most one trap effect exists at a time; a second call only sets the dizzy flag again.
    if (_trapParticle.empty() || _generatedTrapParticle.Get() != nullptr) {
        return;
    }
    Engine::SceneObject* point = _trapParticleTransfrom.Get();
    Engine::Transform& parent = point != nullptr ? point->GetTransform() : GetTransform();
    if (Engine::SceneObject* made =
            Engine::InstancePool::Spawn(_trapParticle, parent.Position(), parent.Rotation(), &parent)) {
        _generatedTrapParticle = Engine::Ref<Engine::SceneObject>(made);
    }
}

void Hero::StopTrapParticle()
{
    if (CharacterAnimation* animation = _characterAnimation.Get()) {
        animation->PlayDizzyAnimation(false);
    }
    if (Engine::SceneObject* particle = _generatedTrapParticle.Get()) {
        Engine::InstancePool::Despawn(*particle);
    }
    // The pool may keep the returned object alive, so the Ref has to be cleared by hand. Otherwise
    // ShowTrapParticle could take it for an effect still showing.
    _generatedTrapParticle.Reset();
}

// ---- healing ----

void Hero::ShowHealEffect()
{
    if (!_healParticle.empty()) {
        // Parented to the hero, so the effect follows him while it plays.
        if (Engine::SceneObject* made = Engine::InstancePool::Spawn(_healParticle, GetTransform().Position(),
                                                                    Engine::Math::Identity(), &GetTransform())) {
            if (auto* particle = made->GetComponent<Engine::ParticleEffect>()) {
                particle->Play(true);
            }
            Engine::InstancePool::Despawn(*made, HEAL_PARTICLE_SECONDS);
        }
    }
    PlayGameplay(static_cast<int>(EGameplayAudio::Heal));
}

void Hero::Heal(std::int32_t value)
{
    ShowHealEffect();
    if (HealthController* health = _healthController.Get()) {
        health->Heal(value);
    }
    PlayGameplay(static_cast<int>(EGameplayAudio::Heal));
    BroadcastHealth();
}

// Unlike Heal, this sends no health event itself; its callers in this class follow up with
// OnStatIncreased or OnDoubleRewardGained.
void Hero::Heall(std::int32_t value)
{
    if (HealthController* health = _healthController.Get()) {
        health->Heal(value);
    }
    ShowHealEffect();
}

void Hero::OnRegenerateHealth(std::int32_t amount)
{
    if (HealthController* health = _healthController.Get()) {
        health->Heal(amount);
    }
    BroadcastHealth();
    ShowHealEffect();
}

// Applies a chosen reward by its type. OnStatIncreased is sent at the end for every type,
// including those the switch does not handle.
void Hero::OnCurrentStatsIncreased(EStatType type, std::int32_t value)
{
    switch (type) {
    case EStatType::coin:
        if (_currencyService != nullptr) {
            _currencyService->AddCurrency(ECurrencyType::Coin, value);
        }
        _audioEffect->PlaySound(
            std::vector<System::Audio::EUIAudio>{System::Audio::EUIAudio::CoinReachedHUD});
        break;
    case EStatType::health:
        Heall(value);
        break;
    case EStatType::attack:
        if (_heroService != nullptr) {
            _heroService->IncreaseAttack(value);
        }
        break;
    default:
        break;
    }
    EventExtension::BroadcastEvent<EEventType::OnStatIncreased>(*_event, type, value);
}

void Hero::OnPairTasRewardGained(EStatType type)
{
    if (type == EStatType::health) {
        Heall(_perkService != nullptr ? _perkService->GetTasRewardHealAmount() : 0);
        EventExtension::BroadcastEvent<EEventType::OnDoubleRewardGained>(*_event, EStatType::health);
    } else if (type == EStatType::attack) {
        // Bonuses multiply. If the service hands back what was stored, two rewards with a factor
        // of 1.5 before the next shot raise 1.0 to 1.5 and then to 2.25. The event carries the
        // factor of this reward, not the product.
        const float factor = _perkService != nullptr ? _perkService->TargetPairedTasAttackMultiplier() : 1.5f;
        if (_perkService != nullptr) {
            _perkService->SetCurrentBonusAttackMultiplier(_perkService->CurrentBonusAttackMultiplier() * factor);
        }
        EventExtension::BroadcastEvent<EEventType::OnAttackMultiplied>(*_event, factor);
        EventExtension::BroadcastEvent<EEventType::OnDoubleRewardGained>(*_event, EStatType::attack);
    }
}

// SetData sends UpdateMaxHealth as well, so a battle hero that still listens also gets here from
// his own placing. Only the maximum is set; the current health is not raised by this method.
void Hero::OnMaxHealthUpdated(std::int32_t newMax)
{
    HealthController* health = _healthController.Get();
    if (health == nullptr) {
        return;
    }
    // The bar follows the new maximum; a dead hero stays dead until he is revived.
    health->SetMaxHealth(newMax);
    health->UpdateUI(false);
    BroadcastHealth();
}

// ---- death and revive ----

void Hero::OnPlayerDie()
{
    if (_role != ERole::Battle) {
        if (CharacterAnimation* animation = _characterAnimation.Get()) {
            animation->PlayDieAnimation(true);
        }
        Died onDied = _onPlayerDied;
        if (onDied.IsAlive()) {
            onDied(this);
        }
        return;
    }
    // A failure in analytics is only logged, because the rest of the death handling must run in
    // any case.
    try {
        if (_waveService != nullptr) {
            _analytics->NewProgressionEvent(Engine::Clients::ProgressionStatus::Fail, _waveService->ChoosedStage(),
                                            _waveService->PassedWavesCount());
        }
    } catch (const std::exception& exception) {
        Engine::Log::Error(std::string("Failed to send progression fail event: ") + exception.what());
    }
    if (CharacterAnimation* animation = _characterAnimation.Get()) {
        animation->PlayDieAnimation(true);
    }
    // Sent at once, ahead of the delayed lose screen. EnemyManager holds back a win from this
    // event on, so a last enemy falling during the delay does not win the stage.
    EventExtension::BroadcastEvent<EEventType::OnPlayerDied>(*_event);
    const Engine::Ref<Hero> hero(this);
    Engine::Tweens::DelayedCall(LOSE_SCREEN_DELAY, [hero] {
        if (Hero* me = hero.Get()) {
            me->ShowLoseScreen();
        }
    }).SetLink(*this);
    PlayGameplay(static_cast<int>(EGameplayAudio::PlayerDie));
    Vibrate();
}

void Hero::ShowLoseScreen()
{
    PlayGameplay(static_cast<int>(EGameplayAudio::GameOver));
    bool shown = false;
    try {
        // A null result and a missing screen are treated alike: the loss was not shown.
        shown = _screenStack->ShowScreenItem(std::string(LOSE_SCREEN), ECanvasType::ScreenCanvas,
                                             EPreviousScreenAct::None) != nullptr;
    } catch (const Voskari::UIDomain::Data::NotFoundException&) {
        shown = false;
    }
    // The battle hero's death callback comes only here, after the delay, and not in OnPlayerDie.
    Died onDied = _onPlayerDied;
    if (onDied.IsAlive()) {
        onDied(this);
    }
    if (!shown) {
        // The stage index counts from 0, so index 0 is logged as stage 1. Without a wave service
        // the log says 0.
        Engine::Log::InfoF("Stage {0} lost", _waveService != nullptr ? _waveService->ChoosedStage() + 1 : 0);
        if (_levelService != nullptr) {
            // Without a lose screen there is no button that leads out, so the level is left from
            // here.
            _levelService->BackToMenu();
        }
    }
}

void Hero::RevivePlayer()
{
    if (CharacterAnimation* animation = _characterAnimation.Get()) {
        animation->PlayDieAnimation(false);
        // Clears a waiting damage trigger, so an old hit does not play once the hero stands again.
        animation->PlayDamageAnimation(false);
    }
    if (HealthController* health = _healthController.Get()) {
        // The base health becomes both maximum and current value, which is 100 of 100 without a
        // hero service. MarkAlive then ends the dead state, so hits count again.
        const std::int32_t full = GetFullHealth();
        health->SetMaxHealth(full);
        health->SetCurrentHealth(full);
        health->MarkAlive();
        health->UpdateUI(false);
    }
    BroadcastHealth();
    PlayGameplay(static_cast<int>(EGameplayAudio::RevivePlayer));
    EventExtension::BroadcastEvent<EEventType::ShowHealthEffect>(*_event);
    Vibrate();
}

// ---- halo ----

Engine::SceneObject* Hero::SpawnHalo()
{
    // Creates the halo on the hero's body, or on the hero himself without one, and remembers it.
    // It does not look for an existing halo, so callers check _haloArmorObject first. Null means
    // no template or no instance.
    if (_haloTemplate.empty()) {
        return nullptr;
    }
    Engine::SceneObject* body = _heroBody.Get();
    Engine::Transform& parent = body != nullptr ? body->GetTransform() : GetTransform();
    Engine::SceneObject* halo =
        Engine::InstancePool::Spawn(_haloTemplate, parent.Position(), parent.Rotation(), &parent);
    if (halo == nullptr) {
        return nullptr;
    }
    halo->GetTransform().SetLocalPosition(Engine::Vector3(0.0f));
    if (auto* effect = halo->GetComponent<VFX::HaloEffect>()) {
        Engine::Camera* camera = Engine::Camera::Main();
        // Null is passed when there is no main camera.
        effect->Initialize(camera != nullptr ? &camera->Owner() : nullptr);
    }
    _haloArmorObject = Engine::Ref<Engine::SceneObject>(halo);
    return halo;
}

void Hero::OnActivateHaloArmor(std::int32_t /*charges*/)
{
    // New charges lift the block set by the last deactivation. A halo already worn stays as it is,
    // with no second object and no sound.
    _suppressHaloRestoreThisLife = false;
    if (_haloArmorObject.Get() != nullptr) {
        return;
    }
    PlayGameplay(static_cast<int>(EGameplayAudio::Shield));
    if (Engine::SceneObject* halo = SpawnHalo()) {
        // A newly won halo grows from nothing to full size in 0.4 s, while one restored by
        // CheckAndRestoreHaloArmor appears without this growth or the sound.
        halo->GetTransform().SetLocalScale(Engine::Vector3(0.0f));
        Engine::Tweens::Scale(halo->GetTransform(), 1.0f, 0.4f).SetLink(*this);
    }
}

void Hero::OnDeactivateHaloArmor()
{
    Engine::SceneObject* halo = _haloArmorObject.Get();
    if (halo == nullptr) {
        return;
    }
    if (auto* effect = halo->GetComponent<VFX::HaloEffect>()) {
        effect->Hide();
    } else {
        Engine::InstancePool::Despawn(*halo);
    }
    _suppressHaloRestoreThisLife = true;
    // Forgotten at once, so a new activation can create a fresh halo whatever the old one's effect
    // is still doing.
    _haloArmorObject.Reset();
}

// Brings back the halo for charges that outlived the object, as on a resumed run. A halo lost
// through OnDeactivateHaloArmor stays away until SetData or a new activation clears the flag.
void Hero::CheckAndRestoreHaloArmor()
{
    if (_suppressHaloRestoreThisLife || _perkService == nullptr || _perkService->GetHaloArmorCharges() <= 0) {
        return;
    }
    SpawnHalo();
}

// ---- physical upgrades ----

void Hero::TryApplyPhysicalUpgrades(const std::string& itemId)
{
    // Everything is hidden first, so an item's former level does not stay visible beside the new
    // one.
    for (const PhysicalAttachPoint& point : _physicalAttachPoints) {
        if (Engine::SceneObject* object = point.ObjectRef.Get()) {
            object->SetActive(false);
        }
    }
    if (_heroUpgradeService != nullptr) {
        for (const auto& item : _heroUpgradeService->GetUpgradeItems()) {
            const std::int32_t level = _heroUpgradeService->GetCurrentLevel(item.ItemID);
            // Goes from the highest level down and stops at the first one that is both reached and
            // marked as physical. With physical levels 0, 2 and 4 and a current level of 3, index
            // 4 is too high, 3 is not physical and 2 is shown. The decrement inside the condition
            // lets the unsigned index reach 0 without wrapping and skips an item without levels.
            for (std::size_t index = item.Levels.size(); index-- > 0;) {
                // Compared as signed numbers, so a negative level matches no index instead of
                // turning into a huge one.
                if (!item.Levels[index].PhysicalUpgrade || static_cast<std::int64_t>(index) > level) {
                    continue;
                }
                const auto point = std::find_if(
                    _physicalAttachPoints.begin(), _physicalAttachPoints.end(), [&](const PhysicalAttachPoint& p) {
                        return p.ItemID == item.ItemID && p.Level == static_cast<std::int64_t>(index);
                    });
                Engine::SceneObject* object = point != _physicalAttachPoints.end() ? point->ObjectRef.Get() : nullptr;
                if (object != nullptr) {
                    object->SetActive(true);
                } else {
                    Engine::Log::WarningF("[Hero] No attach point shows {0} level {1}", item.ItemID, index);
                }
                // Stops even when no attach point was found: the warning is logged and no lower
                // level is shown in its place.
                break;
            }
        }
    }
    SpawnUpgradeParticle(itemId);
}

// Plays a burst on every body part listed for the item, so an item with two parts gets two. An
// empty id, as passed by SetData, plays none.
void Hero::SpawnUpgradeParticle(const std::string& itemId)
{
    if (itemId.empty() || _upgradeParticle.empty()) {
        return;
    }
    for (const HeroParts& part : _heroParts) {
        Engine::SceneObject* object = part.ObjectRef.Get();
        if (part.ItemID != itemId || object == nullptr) {
            continue;
        }
        Engine::Transform& at = object->GetTransform();
        Engine::SceneObject* burst = Engine::InstancePool::Spawn(_upgradeParticle, at.Position(), at.Rotation(), &at);
        if (burst == nullptr) {
            continue;
        }
        SetLayerRecursively(*burst, object->Layer()); // seen by whichever camera sees the hero
        if (auto* particle = burst->GetComponent<Engine::ParticleEffect>()) {
            particle->Play(true);
        }
        // Back to the pool, and so off the hero, when it is done.
        Engine::InstancePool::Despawn(*burst, UPGRADE_PARTICLE_SECONDS);
    }
}

// ---- menu preview and lifetime ----

void Hero::OnPressPlayButton()
{
    // Takes off the subscriptions made in Initialize, this one included, and leaves only
    // OnPaidForRevive. After it this hero no longer reacts to rewards, halo or health events.
    IEvent& bus = *_event;
    EventExtension::RemoveEventListener<EEventType::OnRollButtonClicked>(bus, this, &Hero::StopTrapParticle);
    EventExtension::RemoveEventListener<EEventType::OnChooseRewardFromPairTas>(bus, this, &Hero::OnPairTasRewardGained);
    EventExtension::RemoveEventListener<EEventType::OnPlayButtonClicked>(bus, this, &Hero::OnPressPlayButton);
    EventExtension::RemoveEventListener<EEventType::OnChooseStatPerk>(bus, this, &Hero::OnCurrentStatsIncreased);
    EventExtension::RemoveEventListener<EEventType::ActivateHaloArmor>(bus, this, &Hero::OnActivateHaloArmor);
    EventExtension::RemoveEventListener<EEventType::DeactivateHaloArmor>(bus, this, &Hero::OnDeactivateHaloArmor);
    EventExtension::RemoveEventListener<EEventType::UpdateMaxHealth>(bus, this, &Hero::OnMaxHealthUpdated);
    EventExtension::RemoveEventListener<EEventType::RegeneratePlayerHealth>(bus, this, &Hero::OnRegenerateHealth);
}

void Hero::DoDestroy()
{
    Engine::Destroy(&Owner());
}

void Hero::OnDestroy()
{
    _walk.Kill();
    if (HealthController* health = _healthController.Get()) {
        // The health controller may outlive this component, so it must not keep a callback to it.
        health->RemoveOnDie(HealthController::DieCallback(this, &Hero::OnPlayerDie));
    }
    if (Engine::SceneObject* halo = _haloArmorObject.Get()) {
        // Detached from the body first, so the halo can go back to the pool instead of being
        // destroyed along with the hero's objects.
        halo->GetTransform().SetParent(nullptr, true);
        Engine::InstancePool::Despawn(*halo);
    }
    _haloArmorObject.Reset();
}

} // namespace Managements::Gameplay
