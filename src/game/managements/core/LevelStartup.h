// LevelStartup: the root of a level scene (ILevel). It initialises and sets up the level's objects in the
// order of its list: Initialize goes to each listed object that carries an ISetuppable, each before the
// next object is looked at, and all before the first Setup; Setup then follows list order. After the
// set-up it hands itself to the set-up-done callback (the level service makes it the current level and
// applies its lighting), shows "GameplayScreen" on the main canvas and broadcasts OnLevelStarted with the
// level name, last. A listed object without an ISetuppable is skipped in both passes.
//
// The board and the dice manager are not on the list: the turn loop initialises and sets them up.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Fwd.h"
#include "game/managements/core/ILevel.h"
#include "game/managements/core/ISetuppable.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <string>
#include <string_view>
#include <vector>

namespace Managements::Core {

class LevelStartup final : public Engine::Component,
                           public ILevel,
                           public Voskari::PoolDomain::Abstraction::IInitializable
{
public:
    using IServiceProvider = ILevel::IServiceProvider;

    static constexpr std::string_view GAMEPLAY_SCREEN = "GameplayScreen";

    // Scene values: the level's name and its lists.
    void SetSceneValues(std::string levelName, std::vector<Engine::SceneObject*> initItems,
                        std::vector<Engine::SceneObject*> disposeItems);

    std::string LevelName() const override { return _levelName; }
    bool IsOnlineLevel() const override { return false; }
    bool IsCloseByLoading() const override { return true; }
    void Setup(SetupDone onSetupDone) override;
    void Close() override;
    void LevelUpdate() override {}
    void Initialize(IServiceProvider* serviceProvider) override;

private:
    std::string _levelName;
    std::vector<Engine::Ref<Engine::SceneObject>> _initItems;
    std::vector<Engine::Ref<Engine::SceneObject>> _disposeItems;
    std::vector<Engine::Ref<ISetuppable>> _initItemInterfaces;
    Voskari::DependencyInjection::OptionalService<Voskari::UIDomain::Abstraction::IScreenStack> _screenStack;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
};

} // namespace Managements::Core
