/*
 * Shows a screen at once when the system is loaded, else hands the request to a coroutine that
 * waits for loading and then makes the same ShowScreenItem call.
 */
#include "game/systems/NewUISystem.h"

#include "engine/log/Log.h"

#include <exception>

namespace Voskari::UIDomain::Core {

using Abstraction::ECanvasType;
using Abstraction::EPreviousScreenAct;

void NewUISystem::ShowScreen(const std::string& screenName, ECanvasType canvasType,
                             EPreviousScreenAct previousScreenAct, Action onClose)
{
    if (IsLoaded()) {
        try {
            ShowScreenItem(screenName, canvasType, previousScreenAct, std::move(onClose));
        } catch (const std::exception& error) {
            // The caller sees no such exception: on this path a failed show ends as a log line.
            Engine::Log::ErrorF("Showing the screen {0} failed: {1}", screenName, error.what());
        }
        return;
    }
    // Nothing awaits the show: a failure reaches the log when the task goes.
    Engine::Task<void> show =
        ShowWhenLoaded(AliveToken(), screenName, canvasType, previousScreenAct, std::move(onClose));
    (void)show;
}

// Takes its arguments by value because they must outlive the caller while the coroutine is
// suspended; the weak token lets it notice that the stack has gone.
Engine::Task<void> NewUISystem::ShowWhenLoaded(std::weak_ptr<ScreenStack*> self, std::string screenName,
                                               ECanvasType canvasType, EPreviousScreenAct previousScreenAct,
                                               Action onClose)
{
    Engine::Task<void> loaded = static_cast<NewUISystem*>(*self.lock())->LoadedTask();
    try {
        co_await loaded;
    } catch (...) {
        // The stack went before its configuration arrived: the wait was abandoned, nothing failed.
        if (self.expired()) {
            co_return;
        }
        throw;
    }
    // Locked again after the wait, since the stack may have gone meanwhile; the request is then
    // dropped without a call to `onClose`.
    std::shared_ptr<ScreenStack*> alive = self.lock();
    if (alive != nullptr) {
        (*alive)->ShowScreenItem(screenName, canvasType, previousScreenAct, onClose);
    }
}

} // namespace Voskari::UIDomain::Core
