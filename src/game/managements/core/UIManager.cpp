/*
 * Connects the screen system to the container's services and switches the latest toast off after a
 * delay. OnToastRises keeps a single timer routine, which finds its toast through a shared field
 * when it wakes.
 */
#include "game/managements/core/UIManager.h"

#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/task_system/abstraction/IUpdateTask.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"
#include "voskari/ui_system/abstraction/IToast.h"
#include "voskari/ui_system/abstraction/IUIOperation.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

namespace Managements::Core {

namespace UI = Voskari::UIDomain;
using Voskari::DependencyInjection::Extensions::GetService;

void UIManager::Initialization(IServiceProvider* serviceProvider)
{
    auto* updateTask = GetService<Voskari::TaskDomain::Abstraction::IUpdateTask>(serviceProvider);
    auto* screenStack = GetService<UI::Abstraction::IScreenStack>(serviceProvider);
    auto* toast = GetService<UI::Abstraction::IToast>(serviceProvider);
    auto* uiOperation = GetService<UI::Abstraction::IUIOperation>(serviceProvider);
    UI::Core::BaseScreenItem::Initialization(screenStack, serviceProvider, toast);
    if (updateTask != nullptr && uiOperation != nullptr) {
        updateTask->RegisterUpdateTask(Voskari::TaskDomain::Abstraction::IUpdateTask::Action(
            uiOperation, &UI::Abstraction::IUIOperation::SystemUpdate));
    }
}

void UIManager::OnToastRises(float showTimeLength, IToastItem& toast)
{
    _lastToastObject = &toast;
    // Without this stop, toast A raised for 3 s and toast B raised 2 s later would share A's
    // timer, and B would be hidden after 1 s.
    if (_lastToast) {
        StopRoutine(_lastToast);
    }
    _lastToast = StartRoutine(HideToastAfter(showTimeLength));
}

Engine::Routine UIManager::HideToastAfter(float showTimeLength)
{
    co_await Engine::WaitSeconds{showTimeLength};
    // The toast may have been destroyed during the wait, in which case the reference gives null.
    if (IToastItem* toast = _lastToastObject.Get()) {
        toast->SetActivation(false);
    }
}

} // namespace Managements::Core
