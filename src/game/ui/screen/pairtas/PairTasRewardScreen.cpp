/*
 * Wires a set of reward cards to one shared completion, so that a tap on any card shuts them all
 * and closes the screen. SetCards has to run before OnInitialized, which sets the cards up a
 * single time, and each OnShow reopens them.
 */
#include "game/ui/screen/pairtas/PairTasRewardScreen.h"

#include "game/services/abstraction/IPerkService.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"

#include <utility>

namespace UI::Screen {

using Voskari::DependencyInjection::Extensions::GetService;

void PairTasRewardScreen::SetCards(const std::vector<DoubleCard*>& doubleCards)
{
    _doubleCards.clear();
    for (DoubleCard* card : doubleCards) {
        _doubleCards.emplace_back(card);
    }
}

// Builds a fresh list without the cards that are gone, so the loops below can use each pointer
// without a null test.
std::vector<DoubleCard*> PairTasRewardScreen::Cards() const
{
    std::vector<DoubleCard*> cards;
    for (const auto& card : _doubleCards) {
        if (DoubleCard* alive = card.Get()) {
            cards.push_back(alive);
        }
    }
    return cards;
}

void PairTasRewardScreen::OnInitialized()
{
    BaseScreenItem::OnInitialized();
    // The base step runs on every call, but the wiring below only on the first; cards handed to
    // SetCards later would get no services and no completion.
    if (_initialized) {
        return;
    }
    _initialized = true;
    Voskari::EventDomain::Abstraction::IEvent* event = nullptr;
    if (IServiceProvider* provider = ServiceProvider()) {
        _perkService = GetService<Services::Abstraction::IPerkService>(provider);
        event = GetService<Voskari::EventDomain::Abstraction::IEvent>(provider);
    }
    // The cards keep this completion, so it holds a Ref and does nothing once the screen is gone.
    const Engine::Ref<PairTasRewardScreen> self(this);
    for (DoubleCard* card : Cards()) {
        card->Initialize(_perkService, event);
        card->SetData([self] {
            if (PairTasRewardScreen* screen = self.Get()) {
                screen->OnClick();
            }
        });
    }
    _screenStack = ScreenHandler();
}

void PairTasRewardScreen::OnShow(Action onClose, bool showAnimation)
{
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    for (DoubleCard* card : Cards()) {
        card->SetTakesTaps(true);
    }
}

void PairTasRewardScreen::OnClick()
{
    // Shuts every card, not just the tapped one, before the close begins; otherwise a tap on
    // another card could grant a second reward while the screen is still there.
    for (DoubleCard* card : Cards()) {
        card->SetTakesTaps(false);
    }
    _screenStack->CloseScreen(std::string(SCREEN_NAME), true);
}

} // namespace UI::Screen
