// Bridges between the storage's AsyncOperation and the engine's threads:
//   RunOnWorker(work)  runs work on the engine's thread pool; the operation finishes there with its result
//                      (an escaping exception fails it with the exception's text).
//   AsTask(operation)  main thread: a task that completes on the main thread, in a later frame, once the
//                      operation has finished; an operation error fails the task with its text.
#pragma once

#include "engine/task/MainThreadQueue.h"
#include "engine/task/Task.h"
#include "engine/task/TaskSource.h"
#include "engine/task/ThreadPool.h"
#include "voskari/storage_system/abstraction/AsyncOperation.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Voskari::StorageSystem::Core {

template <class T, class F>
Abstraction::AsyncOperation<T> RunOnWorker(F work)
{
    Abstraction::AsyncSource<T> source;
    Engine::ThreadPool::Shared().Post([source, work = std::move(work)]() mutable {
        try {
            source.Complete(work());
        } catch (const std::exception& error) {
            source.Complete(Engine::Result<T>::Fail(error.what()));
        } catch (...) {
            source.Complete(Engine::Result<T>::Fail("unknown error"));
        }
    });
    return source.Operation();
}

template <class T>
Engine::Task<T> AsTask(const Abstraction::AsyncOperation<T>& operation)
{
    Engine::TaskSource<T> source;
    std::shared_ptr<Engine::MainThreadQueue> queue = Engine::MainThreadQueue::CurrentShared();
    // Announced like any worker result, so a headless run sees the operation finish in the same frame on
    // every run, however the workers are scheduled.
    const std::uint64_t ticket = queue->BeginCompletion(queue->CurrentFrame() + 1);
    operation.OnCompleted([source, queue, ticket](const Engine::Result<T>& result) {
        queue->PostCompletion(ticket, [source, result]() {
            if (!result) {
                source.SetError(result.ErrorMessage());
            } else if constexpr (std::is_void_v<T>) {
                source.SetResult();
            } else {
                source.SetResult(result.Value());
            }
        });
    });
    return source.GetTask();
}

} // namespace Voskari::StorageSystem::Core
