// ThreadPool: the one pool of worker threads. Work reaches it four ways:
//   Post(work)               fire and forget; an exception escaping the work goes to the log
//   Submit(work)             a std::future of the result, for worker-side chaining or a blocking wait
//   Run(work)                a Task of the result: the work runs on a worker, the task completes on the
//                            main thread in the continuation phase of the next frame at the earliest
//                            (exactly then in deterministic mode, see MainThreadQueue), and awaiters
//                            resume in a later frame
//   ParallelFor / ParallelForEach   run a body over a range on the workers and the calling thread, and
//                            return when every call has finished (the first error by index is rethrown)
//   ParallelForEachAsync     the same off the main thread, as a Task (the range must outlive the task)
//
// The shared pool has (hardware threads - 1) workers, at least 1, and lives until the process exits.
// The destructor runs what is already queued, then joins. Work must not touch scene objects.
#pragma once

#include "engine/task/MainThreadQueue.h"
#include "engine/task/Task.h"
#include "engine/task/TaskSource.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class ThreadPool
{
public:
    // 0 workers means (hardware threads - 1), at least 1.
    explicit ThreadPool(unsigned workerCount = 0);
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;
    ~ThreadPool();

    static ThreadPool& Shared();

    unsigned WorkerCount() const { return static_cast<unsigned>(_workers.size()); }
    // Whether the calling thread is one of this pool's workers.
    bool IsWorkerThread() const;

    void Post(std::function<void()> work);

    template <class F>
    auto Submit(F&& work) -> std::future<std::invoke_result_t<std::decay_t<F>&>>
    {
        using R = std::invoke_result_t<std::decay_t<F>&>;
        auto packaged = std::make_shared<std::packaged_task<R()>>(std::forward<F>(work));
        auto future = packaged->get_future();
        Enqueue([packaged]() { (*packaged)(); });
        return future;
    }

    // Main thread: the task completes on the main thread after the work has run on a worker.
    template <class F>
    auto Run(F&& work) -> Task<std::invoke_result_t<std::decay_t<F>&>>
    {
        using R = std::invoke_result_t<std::decay_t<F>&>;
        TaskSource<R> source;
        std::shared_ptr<MainThreadQueue> queue = MainThreadQueue::CurrentShared();
        const std::uint64_t ticket = queue->BeginCompletion(queue->CurrentFrame() + 1);
        Enqueue([source, queue, ticket, work = std::decay_t<F>(std::forward<F>(work))]() mutable {
            try {
                if constexpr (std::is_void_v<R>) {
                    work();
                    queue->PostCompletion(ticket, [source]() { source.SetResult(); });
                } else {
                    auto result = std::make_shared<R>(work());
                    queue->PostCompletion(ticket,
                                          [source, result]() { source.SetResult(std::move(*result)); });
                }
            } catch (...) {
                queue->PostCompletion(
                    ticket, [source, error = std::current_exception()]() { source.SetError(error); });
            }
        });
        return source.GetTask();
    }

    // Calls body(i) for every i in [0, count); blocks until all calls are done.
    template <class F>
    void ParallelFor(std::size_t count, F&& body)
    {
        ParallelForImpl(count, std::function<void(std::size_t)>(std::ref(body)));
    }

    // Calls body(element) for every element of a random-access range; blocks until all calls are done.
    template <class Range, class F>
    void ParallelForEach(Range& range, F&& body)
    {
        auto first = std::begin(range);
        const auto count = static_cast<std::size_t>(std::distance(first, std::end(range)));
        ParallelFor(count, [&](std::size_t i) { body(first[static_cast<std::ptrdiff_t>(i)]); });
    }

    // Main thread: ParallelForEach on a worker; the task completes on the main thread.
    template <class Range, class F>
    Task<void> ParallelForEachAsync(Range& range, F body)
    {
        return Run([this, &range, body = std::move(body)]() mutable { ParallelForEach(range, body); });
    }

private:
    void Enqueue(std::function<void()> work);
    void ParallelForImpl(std::size_t count, std::function<void(std::size_t)> body);
    void WorkerLoop();

    std::vector<std::thread> _workers;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _queue;
    bool _stopping = false;
};

} // namespace Engine
