/*
 * Runs one tutorial step as a chain of event handlers that subscribe to what comes next. The start
 * listens for a throw and for highlighted tiles; the throw then locks the dice and swaps its own
 * subscription for the highlight, the card screen and the landing. Two events feed the tile
 * handler, which drops both subscriptions, so after the throw whichever comes first places the
 * hole. The landing completes the step, and the end handler takes back the lock and the overlay.
 */
#include "game/tutorials/ClickOnTileTutorial.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/managements/gameplay/board/ActionTileBase.h"
#include "game/managements/gameplay/board/TileBase.h"
#include "game/managements/gameplay/dice/DiceManager.h"
#include "game/managements/gameplay/dice/RiggedDice.h"
#include "game/services/abstraction/ILocationService.h"
#include "game/services/abstraction/ITutorialService.h"
#include "game/tutorials/ShowAbilityCardsTutorial.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <utility>

namespace Tutorials {

using Common::Extensions::EventExtension;
using Managements::Gameplay::ETileType;
using Managements::Gameplay::ThrowedInformationStruct;
using Managements::Gameplay::TileBase;
using Voskari::DependencyInjection::Extensions::GetService;

void ClickOnTileTutorial::StartTutorial(std::string /*levelName*/)
{
    Listen<EEventType::OnTilesHighlighted, &ClickOnTileTutorial::OnTilesHighlighted>(this);
    Listen<EEventType::OnDiceThrowed, &ClickOnTileTutorial::OnDiceThrowed>(this);
}

void ClickOnTileTutorial::OnDiceThrowed()
{
    EventExtension::BroadcastEvent<EEventType::OnHighlightTutorialStarted>(*Event, true);
    // One throw is enough for the step; if this stayed subscribed, a second throw would add the
    // three listeners below again.
    StopListening(EEventType::OnDiceThrowed);
    Listen<EEventType::OmResetRollButton, &ClickOnTileTutorial::OnLanded>(this);
    Listen<EEventType::OnShowHighlight, &ClickOnTileTutorial::OnShowHighlight>(this);
    Listen<EEventType::OnChoosedCardShowed, &ClickOnTileTutorial::OnChoosedCardShowed>(this);
    SetDiceClickable(false);
}

void ClickOnTileTutorial::OnShowHighlight(Managements::Gameplay::RiggedDice* /*dice*/, std::int32_t /*sum*/)
{
    // Heard after the turn loop has outlined the target, which the dice manager keeps.
    const auto* manager = Engine::World::Current().FindObjectOfType<Managements::Gameplay::DiceManager>();
    // With no manager or an empty list the subscriptions stay in place, so a later event can still
    // supply the tiles.
    if (manager != nullptr && !manager->ThorwedInformation().empty()) {
        OnTilesHighlighted(manager->ThorwedInformation());
    }
}

// Makes three passes in falling order of preference, each from the front of the list, so list
// order settles ties. For a trap, a tile without action and a non-trap action tile, in that order,
// the first pass returns the third entry; without that entry the second pass returns the plain
// tile, and a list of traps alone falls through to the last pass. Handles that yield null are
// skipped in each pass, and an empty list gives null.
TileBase* ClickOnTileTutorial::ChooseTile(const std::vector<ThrowedInformationStruct>& tiles)
{
    for (const ThrowedInformationStruct& item : tiles) {
        const TileBase* tile = item.TileBase.Get();
        const auto* action = tile != nullptr ? tile->ActionTile() : nullptr;
        if (action != nullptr && action->TileType != ETileType::Trap) {
            return item.TileBase.Get();
        }
    }
    for (const ThrowedInformationStruct& item : tiles) {
        const TileBase* tile = item.TileBase.Get();
        if (tile != nullptr && tile->ActionTile() == nullptr) {
            return item.TileBase.Get();
        }
    }
    for (const ThrowedInformationStruct& item : tiles) {
        if (TileBase* tile = item.TileBase.Get()) {
            return tile;
        }
    }
    return nullptr;
}

void ClickOnTileTutorial::OnTilesHighlighted(std::vector<ThrowedInformationStruct> tiles)
{
    // Both subscriptions go before the tile is checked, so a list without a usable tile also ends
    // the wait: no hole or text appears, and the step runs on until the landing.
    StopListening(EEventType::OnTilesHighlighted);
    StopListening(EEventType::OnShowHighlight);
    TileBase* tile = ChooseTile(tiles);
    if (tile == nullptr || TutorialService == nullptr) {
        return;
    }
    // The hole and the pressing hand share one point here, so the same position is passed twice.
    const Engine::Vector3 place = tile->GetTransform().Position();
    TutorialService->AddWorldHole(place, place, Engine::Vector2(HOLE_SIZE), {});
    TutorialService->ShowText(*this, {}, ETextPanelPosition::MiddleTop, false);
}

void ClickOnTileTutorial::OnChoosedCardShowed(UI::Screen::PerkScreen* screen)
{
    // A walk over the home tile stops for a card screen: the hole gives way to it, so the card can be chosen
    // and the walk can end.
    if (screen != nullptr && ShowAbilityCardsTutorial::OffersCards(*screen) && TutorialService != nullptr) {
        TutorialService->HideTutorial();
    }
}

void ClickOnTileTutorial::OnLanded()
{
    StopListening(EEventType::OmResetRollButton);
    Complete();
}

// Looks the dice up afresh on each call and keeps no record of their earlier flags, so the end of
// the step sets them clickable whatever they were before. Without a location service it does
// nothing.
void ClickOnTileTutorial::SetDiceClickable(bool clickable)
{
    auto* location = ServiceProvider != nullptr
                         ? GetService<Services::Abstraction::ILocationService>(ServiceProvider)
                         : nullptr;
    if (location == nullptr) {
        return;
    }
    for (Managements::Gameplay::RiggedDice* die : location->RiggedDice()) {
        if (die != nullptr) {
            die->Clickable = clickable;
        }
    }
}

void ClickOnTileTutorial::OnTutorialEnd()
{
    EventExtension::BroadcastEvent<EEventType::OnHighlightTutorialStarted>(*Event, false);
    SetDiceClickable(true);
    if (TutorialService != nullptr) {
        TutorialService->HideTutorial();
    }
}

} // namespace Tutorials
