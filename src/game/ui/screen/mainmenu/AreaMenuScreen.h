// AreaMenuScreen: the list of one stage's waves as gate rows ("AreaMenuScreen", dimmed). SetData fills it:
// the rows of an earlier fill are destroyed (not given back to the pool), and each wave row of the record
// gets a pooled GateItemUI (pool key "GateItemUI") under the container, which closes the screen when
// clicked; the back button closes it too, with the opening clip of the screen below.
//
// Nothing in the game shows this screen: it has no entry in the screen configuration and no caller, and
// which stage it should list and how a gate should choose its stage are not settled.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Fwd.h"
#include "game/services/data/meta/AreaData.h"
#include "game/ui/screen/mainmenu/SnapToScrollView.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

#include <optional>
#include <string>
#include <string_view>

namespace UI::Screen::MainMenu {

class AreaMenuScreen final : public Voskari::UIDomain::Core::BaseScreenItem
{
public:
    static constexpr std::string_view SCREEN_NAME = "AreaMenuScreen";

    struct Parts
    {
        Engine::SceneObject* container = nullptr;
        SnapToScrollView* dungeonScroll = nullptr;
        Engine::SceneObject* loadingIndicator = nullptr;
        Engine::Button* backButton = nullptr;
    };

    std::string ScreenName() const override { return std::string(SCREEN_NAME); }

    // Scene set-up.
    void SetParts(const Parts& parts);

    void OnInitialized() override;
    void OnShow(Action onClose, bool showAnimation) override;

    void SetData(const Services::Data::Meta::AreaData& areaData);
    void OnClick();
    void OnBackButtonClicked();

    Engine::SceneObject* Container() const { return _container.Get(); }

private:
    Engine::Ref<Engine::SceneObject> _container;
    Engine::Ref<SnapToScrollView> _dungeonScroll;
    Engine::Ref<Engine::SceneObject> _loadingIndicator;
    Engine::Ref<Engine::Button> _backButton;

    Voskari::PoolDomain::Abstraction::IPool* _pool = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    IServiceProvider* _serviceProvider = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::UIDomain::Abstraction::IScreenStack> _screenStack;
    std::optional<Services::Data::Meta::AreaData> _areaData;
};

} // namespace UI::Screen::MainMenu
