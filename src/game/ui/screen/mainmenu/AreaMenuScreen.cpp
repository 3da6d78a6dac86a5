/*
 * Fills a list of gate rows from one stage record and closes the screen when a row or the back
 * button is pressed. OnInitialized has to run before SetData, because it fetches the provider and
 * the pool that SetData draws on; with no pool the old rows are still removed and the list stays
 * empty.
 */
#include "game/ui/screen/mainmenu/AreaMenuScreen.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/ui/screen/mainmenu/GateItemUI.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/pool_system/abstraction/IPool.h"

namespace UI::Screen::MainMenu {

using Voskari::DependencyInjection::Extensions::GetService;

void AreaMenuScreen::SetParts(const Parts& parts)
{
    _container = Engine::Ref<Engine::SceneObject>(parts.container);
    _dungeonScroll = Engine::Ref<SnapToScrollView>(parts.dungeonScroll);
    _loadingIndicator = Engine::Ref<Engine::SceneObject>(parts.loadingIndicator);
    _backButton = Engine::Ref<Engine::Button>(parts.backButton);
}

void AreaMenuScreen::OnInitialized()
{
    BaseScreenItem::OnInitialized();
    _serviceProvider = ServiceProvider();
    _screenStack = ScreenHandler();
    if (_serviceProvider != nullptr) {
        _pool = GetService<Voskari::PoolDomain::Abstraction::IPool>(_serviceProvider);
        _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(_serviceProvider);
    }
    if (Engine::Button* button = _backButton.Get()) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &AreaMenuScreen::OnBackButtonClicked));
    }
}

void AreaMenuScreen::OnShow(Action onClose, bool showAnimation)
{
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
}

void AreaMenuScreen::SetData(const Services::Data::Meta::AreaData& areaData)
{
    _areaData = areaData;
    if (Engine::SceneObject* indicator = _loadingIndicator.Get()) {
        indicator->SetActive(true);
    }
    Engine::SceneObject* container = _container.Get();
    if (container != nullptr) {
        // Works from the last child to the first. Detaching lowers ChildCount at once, which is
        // what ends the loop; Destroy alone would leave the child in the list until the end of the
        // frame.
        Engine::Transform& list = container->GetTransform();
        while (list.ChildCount() > 0) {
            Engine::SceneObject& child = list.Child(list.ChildCount() - 1).Owner();
            child.GetTransform().SetParent(nullptr, false);
            GetWorld().Destroy(child);
        }
    }
    for (std::size_t i = 0; i < areaData.WaveData.size(); ++i) {
        GateItemUI* gate =
            _pool != nullptr ? _pool->GetGameBehavior<GateItemUI>(std::string(GateItemUI::POOL_NAME)) : nullptr;
        if (gate == nullptr) {
            continue;
        }
        if (container != nullptr) {
            gate->GetTransform().SetParent(&container->GetTransform(), false);
        }
        // Initialize goes before SetupUI, which picks the row's look from the wave service fetched
        // here. The index serves as the gate number, so wave 0 is gate 0.
        gate->Initialize(_serviceProvider);
        // The callback holds a Ref rather than a bare pointer, so a row clicked after the screen
        // has been destroyed finds null and does nothing.
        const Engine::Ref<AreaMenuScreen> self(this);
        gate->SetupUI(areaData.WaveData[i], static_cast<std::int32_t>(i), [self] {
            if (AreaMenuScreen* screen = self.Get()) {
                screen->OnClick();
            }
        });
    }
    if (Engine::SceneObject* indicator = _loadingIndicator.Get()) {
        indicator->SetActive(false);
    }
}

void AreaMenuScreen::OnClick()
{
    _screenStack->CloseScreen(std::string(SCREEN_NAME), true);
}

// Looks the stack up at the moment of the press and does nothing when there is none.
void AreaMenuScreen::OnBackButtonClicked()
{
    if (Voskari::UIDomain::Abstraction::IScreenStack* stack = ScreenHandler()) {
        stack->CloseScreen(std::string(SCREEN_NAME), true);
    }
}

} // namespace UI::Screen::MainMenu
