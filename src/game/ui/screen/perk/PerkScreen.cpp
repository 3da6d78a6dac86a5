/*
 * Deals up to MAX_PERK_COUNT cards, fills the PerkItemUI objects with them and closes itself once
 * a choice is made. SetData does the dealing and gives each card a completion that leads back to
 * Close. Close announces the end of the choice, restores the time scale and leaves the screen
 * stack. OnInitialized must run before SetData, because it fetches the services, the event bus and
 * the screen stack that both use.
 */
#include "game/ui/screen/perk/PerkScreen.h"

#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/common/extensions/EventExtension.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

namespace UI::Screen {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

void PerkScreen::SetPerkItems(const std::array<PerkItemUI*, MAX_PERK_COUNT>& items)
{
    for (std::size_t i = 0; i < MAX_PERK_COUNT; ++i) {
        _perkItems[i] = Engine::Ref<PerkItemUI>(items[i]);
    }
}

void PerkScreen::OnInitialized()
{
    BaseScreenItem::OnInitialized();
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetUpdateMode(Engine::AnimatorUpdateMode::Unscaled);
    }
    _screenStack = ScreenHandler();
    // Without a provider the tile and perk services stay null. ValueOf then answers 0 and SetData
    // leaves its slots at their defaults.
    if (IServiceProvider* provider = ServiceProvider()) {
        _tileService = GetService<Services::Abstraction::ITileService>(provider);
        _perkService = GetService<Services::Abstraction::IPerkService>(provider);
        _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(provider);
    }
}

// Showing deals no cards. SetData has to be called for that.
void PerkScreen::OnShow(Action onClose, bool showAnimation)
{
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
}

float PerkScreen::ValueOf(const PerkCardSlot& slot)
{
    if (_perkService == nullptr) {
        return 0.0f;
    }
    if (slot.tile) {
        return _perkService->GetTileValue(slot.tile->TileType);
    }
    if (slot.stat) {
        return static_cast<float>(_perkService->GetStatValue(slot.stat->StatType));
    }
    if (slot.perk) {
        return static_cast<float>(_perkService->GetPerkValue(slot.perk->PerkType));
    }
    return 0.0f;
}

void PerkScreen::SetData(bool showPerk)
{
    _shouldShowPerk = showPerk;
    // All cards are hidden and emptied first, so a deal that fills fewer cards than the last one
    // leaves no old card to tap.
    for (const Engine::Ref<PerkItemUI>& item : _perkItems) {
        if (PerkItemUI* card = item.Get()) {
            card->Owner().SetActive(false);
            card->ResetData();
        }
    }

    // Stays false when there is no tile service or tile creator, so the deal is told that the
    // board has no room.
    bool anyEmptyTile = false;
    if (_tileService != nullptr) {
        if (Managements::Gameplay::ITileCreator* creator = _tileService->TileCreator()) {
            anyEmptyTile = creator->isThereAnyEmptyTile();
        }
    }
    std::array<PerkCardSlot, MAX_PERK_COUNT> slots;
    if (_perkService != nullptr) {
        slots = PerkCardDeal::Deal(_perkService->AvailibleTilesData(), _perkService->GetAllowedPerkAbility(),
                                   _perkService->AvailibleStatDatas(), anyEmptyTile, showPerk,
                                   Engine::Random::Shared());
    }

    if (Engine::Animator* animator = _animator.Get()) {
        animator->Play(SHOW_STATE);
    }
    bool anyCard = false;
    // The cards keep the completion after this method returns, so it holds a Ref and checks it
    // instead of relying on a raw this.
    const Engine::Ref<PerkScreen> self(this);
    for (std::size_t i = 0; i < MAX_PERK_COUNT; ++i) {
        PerkItemUI* card = _perkItems[i].Get();
        // A slot whose card is missing is passed over and does not count as a shown card.
        if (card == nullptr) {
            continue;
        }
        card->Initialize(ServiceProvider());
        // Asked once and handed to the card, so the number in the description is also the one
        // Action applies. A second request could give a different value.
        const float value = ValueOf(slots[i]);
        card->SetData(slots[i], value, [self] {
            if (PerkScreen* screen = self.Get()) {
                screen->Close();
            }
        });
        if (slots[i].HasData()) {
            card->Owner().SetActive(true);
            anyCard = true;
        }
    }
    if (!anyCard) {
        Close();
    }
    // Sent for an empty deal too, where it follows the two events broadcast by Close.
    EventExtension::BroadcastEvent<EEventType::OnChoosedCardShowed>(*_event, this);
}

void PerkScreen::Close()
{
    // Both events go out before the time scale and _shouldShowPerk are changed, so listeners still
    // see the state the choice was made in. Leaving the stack comes last.
    EventExtension::BroadcastEvent<EEventType::OnCloseAbilityScreen>(*_event);
    EventExtension::BroadcastEvent<EEventType::OnPerkChosen>(*_event);
    Engine::Time::SetTimeScale(1.0f);
    _shouldShowPerk = true;
    _screenStack->CloseScreen(std::string(SCREEN_NAME), false);
}

void PerkScreen::SetlastInParent()
{
    Owner().GetTransform().SetAsLastSibling();
}

} // namespace UI::Screen
