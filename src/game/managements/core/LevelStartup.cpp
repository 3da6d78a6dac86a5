/*
 * Carries a level from its scene lists to a running state and disposes of it at the end.
 * SetSceneValues must come before Initialize, which finds the setuppables in the lists, and
 * Initialize before Setup, which works only from what was found. Close goes by its own list and
 * needs neither.
 */
#include "game/managements/core/LevelStartup.h"

#include "engine/scene/SceneObject.h"
#include "game/common/extensions/EventExtension.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"

#include <utility>

namespace Managements::Core {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;
namespace UI = Voskari::UIDomain::Abstraction;

void LevelStartup::SetSceneValues(std::string levelName, std::vector<Engine::SceneObject*> initItems,
                                  std::vector<Engine::SceneObject*> disposeItems)
{
    _levelName = std::move(levelName);
    _initItems.clear();
    for (Engine::SceneObject* item : initItems) {
        _initItems.emplace_back(item);
    }
    _disposeItems.clear();
    for (Engine::SceneObject* item : disposeItems) {
        _disposeItems.emplace_back(item);
    }
}

void LevelStartup::Initialize(IServiceProvider* serviceProvider)
{
    // With a null provider both services stay as they were, but the listed objects are still
    // initialised and receive the null.
    if (serviceProvider != nullptr) {
        _screenStack = GetService<UI::IScreenStack>(serviceProvider);
        _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
    }
    // One null slot per listed object, which also drops the results of an earlier call. If the
    // second of three objects has no ISetuppable, the slots end as set, null, set.
    _initItemInterfaces.assign(_initItems.size(), nullptr);
    for (std::size_t i = 0; i < _initItems.size(); ++i) {
        Engine::SceneObject* item = _initItems[i].Get();
        ISetuppable* setuppable = item != nullptr ? item->GetComponent<ISetuppable>() : nullptr;
        if (setuppable == nullptr) {
            continue;
        }
        _initItemInterfaces[i] = setuppable;
        setuppable->Initialize(serviceProvider);
    }
}

void LevelStartup::Setup(SetupDone onSetupDone)
{
    for (const auto& slot : _initItemInterfaces) {
        if (ISetuppable* setuppable = slot.Get()) {
            setuppable->Setup();
        }
    }
    // Calling an empty std::function would throw, so a level set up without a callback goes
    // straight on to its screen.
    if (onSetupDone) {
        onSetupDone(*this);
    }
    _screenStack->ShowScreen(std::string(GAMEPLAY_SCREEN), UI::ECanvasType::MainCanvas,
                             UI::EPreviousScreenAct::None);
    EventExtension::BroadcastEvent<EEventType::OnLevelStarted>(*_event, _levelName);
}

void LevelStartup::Close()
{
    for (const auto& handle : _disposeItems) {
        if (Engine::SceneObject* item = handle.Get()) {
            if (IDisposable* disposable = item->GetComponent<IDisposable>()) {
                disposable->Dispose();
            }
        }
    }
}

} // namespace Managements::Core
