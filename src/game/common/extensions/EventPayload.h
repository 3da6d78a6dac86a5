// What each event id carries, fixed at compile time: EventPayload<id>::Signature is the handler type of
// the id, and the typed wrappers of EventExtension accept only handlers and values of exactly these types,
// so a listener or a broadcast with the wrong payload does not compile. The raw-id interface of the bus
// still checks at run time.
//
// Conventions: a flag is bool, a whole number std::int32_t, a real float, a text std::string; handler
// methods take each by value or by const reference. A scene component or a transform travels as a plain
// pointer, borrowed for the duration of the call only (listeners that keep it across frames take a Ref).
// The game types named here are declared, not defined: each owner defines them in the namespace given
// below, enums with std::int32_t as their underlying type.
#pragma once

#include "game/common/extensions/EEventType.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Transform;
} // namespace Engine

namespace Common::Enums {
enum class ECurrencyType : std::int32_t;
enum class EStatType : std::int32_t;
enum class EPerkType : std::int32_t;
enum class ELanguage : std::int32_t;
} // namespace Common::Enums

namespace Managements::Gameplay {
class RiggedDice;
class TileBase;
struct ThrowedInformationStruct;
} // namespace Managements::Gameplay

namespace UI::Screen {
class PerkScreen;
} // namespace UI::Screen

namespace Common::Extensions {

template <class... Args>
struct EventArgs
{
    using Signature = void(Args...);
    static constexpr std::size_t Count = sizeof...(Args);
};

// Ids without a specialisation carry no defined payload: they have no Signature, and the typed wrappers
// refuse them.
template <EEventType Id>
struct EventPayload
{};

template <>
struct EventPayload<EEventType::OnApplicationStateChange> : EventArgs<bool>
{};
template <>
struct EventPayload<EEventType::OnApplicationQuit> : EventArgs<>
{};
// OnAdAvailable: not used; no payload is defined.
template <>
struct EventPayload<EEventType::OnStartLoadingLevel> : EventArgs<std::string>
{};
template <>
struct EventPayload<EEventType::OnCloseLevel> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::OnSplashEnd> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::OnLevelStarted> : EventArgs<std::string>
{};
template <>
struct EventPayload<EEventType::OnMusicStateChanged> : EventArgs<bool>
{};
template <>
struct EventPayload<EEventType::OnItemActivated> : EventArgs<std::string>
{};
template <>
struct EventPayload<EEventType::OnMissionUiClicked> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::OnUpdateMission> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::MissionHudActiveState> : EventArgs<bool>
{};
template <>
struct EventPayload<EEventType::OnLanguageChanged> : EventArgs<Common::Enums::ELanguage>
{};
template <>
struct EventPayload<EEventType::OnCurrencyValueChanged>
    : EventArgs<Common::Enums::ECurrencyType, std::int32_t>
{};
template <>
struct EventPayload<EEventType::OnUIItemReachedToTarget>
    : EventArgs<Common::Enums::ECurrencyType, std::int32_t>
{};
template <>
struct EventPayload<EEventType::OnGetResource>
    : EventArgs<Common::Enums::ECurrencyType, std::int32_t, Engine::Transform*>
{};
template <>
struct EventPayload<EEventType::OnMetaLoaded> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::OnRollButtonClicked> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::StunEnemy> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::RemoveEnemyArmor> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::AddBleedToEnemy> : EventArgs<std::int32_t>
{};
template <>
struct EventPayload<EEventType::FreezeEnemy> : EventArgs<std::int32_t>
{};
template <>
struct EventPayload<EEventType::ChangeEnemyToHex> : EventArgs<std::int32_t>
{};
template <>
struct EventPayload<EEventType::HpDebuffEnemy> : EventArgs<std::int32_t>
{};
template <>
struct EventPayload<EEventType::AddGhostToBoard> : EventArgs<std::int32_t>
{};
template <>
struct EventPayload<EEventType::AddOrbToHero> : EventArgs<std::int32_t>
{};
template <>
struct EventPayload<EEventType::OnClickDice> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::OnPlayerDied> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::OnEnemyDie> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::OnPaidForRevive> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::UpdatePlayerStat> : EventArgs<Common::Enums::EStatType, std::int32_t>
{};
template <>
struct EventPayload<EEventType::UpdateMaxHealth> : EventArgs<std::int32_t>
{};
template <>
struct EventPayload<EEventType::PerkShootArrow> : EventArgs<std::int32_t>
{};
template <>
struct EventPayload<EEventType::PerkFreezerShoot> : EventArgs<std::int32_t>
{};
// OnStatsChanged: not used; no payload is defined.
template <>
struct EventPayload<EEventType::OnChooseStatPerk> : EventArgs<Common::Enums::EStatType, std::int32_t>
{};
template <>
struct EventPayload<EEventType::FreezeTurnConsumed> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::PerkPoisonousShoot> : EventArgs<std::int32_t>
{};
template <>
struct EventPayload<EEventType::ApplyPoisonToEnemy> : EventArgs<std::int32_t>
{};
template <>
struct EventPayload<EEventType::EnemyAttackCompleted> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::ActivateHaloArmor> : EventArgs<std::int32_t>
{};
template <>
struct EventPayload<EEventType::DeactivateHaloArmor> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::HaloArmorAbsorbedHit> : EventArgs<std::int32_t>
{};
template <>
struct EventPayload<EEventType::OnPlayerTurnStart> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::RegeneratePlayerHealth> : EventArgs<std::int32_t>
{};
template <>
struct EventPayload<EEventType::OnPerkChosen> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::OnAllCoinsReachedHUD> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::OnEnemyTurnStart> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::OnEnemySpawned> : EventArgs<>
{};
// ShowHealthUpdateEffect: not used; no payload is defined.
template <>
struct EventPayload<EEventType::OnChoosedCardShowed> : EventArgs<UI::Screen::PerkScreen*>
{};
template <>
struct EventPayload<EEventType::ShowDamageEffect> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::ShowHealthEffect> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::OnStageTutorialStarted> : EventArgs<std::int32_t>
{};
template <>
struct EventPayload<EEventType::OnPlayButtonClicked> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::OnChaageArea> : EventArgs<std::int32_t>
{};
template <>
struct EventPayload<EEventType::OnUpgradeScreenOpened> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::OnUpgradePanelOpened> : EventArgs<std::int32_t>
{};
template <>
struct EventPayload<EEventType::OnUpgradeCharacter> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::ActivatePoison> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::OnDiceStopped> : EventArgs<Managements::Gameplay::RiggedDice*, std::int32_t>
{};
template <>
struct EventPayload<EEventType::OnPlayerMoveDone> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::OnTileClicked> : EventArgs<Managements::Gameplay::TileBase*>
{};
template <>
struct EventPayload<EEventType::OnTilesHighlighted>
    : EventArgs<std::vector<Managements::Gameplay::ThrowedInformationStruct>>
{};
template <>
struct EventPayload<EEventType::OnDiceThrowed> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::OmResetRollButton> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::OnCloseAbilityScreen> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::OnHighlightTutorialStarted> : EventArgs<bool>
{};
template <>
struct EventPayload<EEventType::OnChooseRewardFromPairTas> : EventArgs<Common::Enums::EStatType>
{};
template <>
struct EventPayload<EEventType::OnDicePaired> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::OnShowHighlight> : EventArgs<Managements::Gameplay::RiggedDice*, std::int32_t>
{};
template <>
struct EventPayload<EEventType::OnAttackMultiplied> : EventArgs<float>
{};
template <>
struct EventPayload<EEventType::OnHeroTrapped> : EventArgs<>
{};
template <>
struct EventPayload<EEventType::OnPerkAbilityChoosed> : EventArgs<Common::Enums::EPerkType>
{};
template <>
struct EventPayload<EEventType::OnDamageEffectGenerated> : EventArgs<std::int32_t>
{};
// OnTileSeted: not used; no payload is defined.
template <>
struct EventPayload<EEventType::OnDoubleRewardGained> : EventArgs<Common::Enums::EStatType>
{};
template <>
struct EventPayload<EEventType::OnStatIncreased> : EventArgs<Common::Enums::EStatType, std::int32_t>
{};

} // namespace Common::Extensions
