/*
 * Runs queued work on a fixed set of threads that share one queue, guarded by one mutex and
 * signalled by one condition variable. Work enters through Enqueue and leaves oldest first in
 * WorkerLoop. ParallelForImpl adds state of its own for each call, with a separate mutex, so
 * waiting for a loop's items does not hold up the queue. Destruction sets the stop flag, wakes the
 * workers and joins them once the queue has drained.
 */
#include "engine/task/ThreadPool.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace Engine {
namespace {
thread_local const ThreadPool* tWorkerOf = nullptr;
} // namespace

ThreadPool::ThreadPool(unsigned workerCount)
{
    if (workerCount == 0) {
        const unsigned hardware = std::thread::hardware_concurrency();
        // hardware_concurrency may return 0 when the count is unknown, so 0 and 1 both give one
        // worker; 8 gives 7.
        workerCount = hardware > 1 ? hardware - 1 : 1;
    }
    _workers.reserve(workerCount);
    for (unsigned i = 0; i < workerCount; ++i) {
        _workers.emplace_back([this]() { WorkerLoop(); });
    }
}

ThreadPool::~ThreadPool()
{
    {
        // Set under the lock so that a worker between testing the condition and going to sleep
        // cannot miss the wake-up.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (auto& worker : _workers) {
        worker.join();
    }
}

ThreadPool& ThreadPool::Shared()
{
    static ThreadPool pool;
    return pool;
}

bool ThreadPool::IsWorkerThread() const
{
    return tWorkerOf == this;
}

void ThreadPool::Post(std::function<void()> work)
{
    Enqueue([work = std::move(work)]() {
        // WorkerLoop catches nothing, and an exception leaving a thread's function ends the
        // process.
        try {
            work();
        } catch (...) {
            Log::ErrorF("Worker work failed: {0}", DescribeError(std::current_exception()));
        }
    });
}

void ThreadPool::Enqueue(std::function<void()> work)
{
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(work));
    }
    _wake.notify_one();
}

void ThreadPool::WorkerLoop()
{
    tWorkerOf = this;
    while (true) {
        // Declared inside the loop so that the captures of finished work are released before the
        // next wait.
        std::function<void()> work;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this]() { return _stopping || !_queue.empty(); });
            if (_queue.empty()) {
                return; // stopping, and everything queued has run
            }
            work = std::move(_queue.front());
            _queue.pop_front();
        }
        // Runs with the mutex released, so the work may queue more work itself.
        work();
    }
}

void ThreadPool::ParallelForImpl(std::size_t count, std::function<void(std::size_t)> body)
{
    if (count == 0) {
        return;
    }
    // Shared with the helpers, which may start after the caller has already finished every item.
    struct Shared
    {
        std::function<void(std::size_t)> body;
        std::size_t count = 0;
        std::atomic<std::size_t> next{0};
        std::mutex mutex;
        std::condition_variable done;
        std::size_t finished = 0;
        std::size_t errorIndex = SIZE_MAX;
        std::exception_ptr error;

        void Drain()
        {
            while (true) {
                // Relaxed order is enough: the counter only hands out distinct indices, and the
                // mutexes publish the data.
                const std::size_t i = next.fetch_add(1, std::memory_order_relaxed);
                if (i >= count) {
                    return;
                }
                std::exception_ptr failure;
                try {
                    body(i);
                } catch (...) {
                    failure = std::current_exception();
                }
                std::lock_guard lock(mutex);
                // The lowest index wins whatever the timing: if items 7 and 3 fail, 3 is kept. The
                // remaining items still run.
                if (failure && i < errorIndex) {
                    errorIndex = i;
                    error = std::move(failure);
                }
                if (++finished == count) {
                    done.notify_all();
                }
            }
        }
    };
    auto shared = std::make_shared<Shared>();
    shared->body = std::move(body);
    shared->count = count;
    // The caller takes a share too, so 3 items need at most 2 helpers and a single item needs
    // none.
    const std::size_t helpers = std::min<std::size_t>(_workers.size(), count - 1);
    for (std::size_t i = 0; i < helpers; ++i) {
        Enqueue([shared]() { shared->Drain(); });
    }
    // Draining here lets the loop finish even when all workers are busy, as in a nested call from
    // a worker.
    shared->Drain();
    std::exception_ptr error;
    {
        std::unique_lock lock(shared->mutex);
        shared->done.wait(lock, [&]() { return shared->finished == shared->count; });
        // Taken out under the lock: a helper that still holds the shared state may be the last to let it go,
        // and the error must then not go with it while the caller's handler is reading it.
        error = std::move(shared->error);
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

} // namespace Engine
