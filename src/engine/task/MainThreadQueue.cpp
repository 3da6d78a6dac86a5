/*
 * Collects work from several threads under one mutex and runs it on the thread that calls Run.
 * Items are numbered from _nextOrder; Run takes out those due by its frame, sorts them by number
 * and runs them with the mutex released. Worker results come in two steps, BeginCompletion then
 * PostCompletion, and the ticket passed between them is the item's number. In deterministic mode
 * Run first waits, up to a time limit, for the announced completions due by its frame.
 */
#include "engine/task/MainThreadQueue.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/task/Task.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <limits>

namespace Engine {

MainThreadQueue::~MainThreadQueue()
{
    Clear();
}

void MainThreadQueue::Clear()
{
    std::vector<Item> left;
    {
        // Only the swap is under the lock: destroying a coroutine frame runs destructors that may
        // use this queue again, and the mutex is not recursive.
        std::lock_guard lock(_mutex);
        left.swap(_items);
        _announced.clear();
    }
    for (auto& item : left) {
        if (item.coroutine) {
            item.coroutine.destroy();
        }
    }
}

void MainThreadQueue::Post(std::function<void()> action)
{
    PostAt(0, std::move(action));
}

void MainThreadQueue::PostAt(std::int64_t notBeforeFrame, std::function<void()> action)
{
    std::lock_guard lock(_mutex);
    _items.push_back(Item{notBeforeFrame, _nextOrder++, std::move(action), {}});
}

void MainThreadQueue::PostResume(std::int64_t notBeforeFrame, std::coroutine_handle<> coroutine)
{
    std::lock_guard lock(_mutex);
    _items.push_back(Item{notBeforeFrame, _nextOrder++, {}, coroutine});
}

std::uint64_t MainThreadQueue::BeginCompletion(std::int64_t dueFrame)
{
    std::lock_guard lock(_mutex);
    // Taken from the same counter as the posts: with ticket 5 and a later post numbered 6, the
    // completion runs first when both are due in one Run, even if it arrives last.
    const std::uint64_t ticket = _nextOrder++;
    _announced.push_back(Announced{ticket, dueFrame});
    return ticket;
}

void MainThreadQueue::PostCompletion(std::uint64_t ticket, std::function<void()> action)
{
    {
        std::lock_guard lock(_mutex);
        std::int64_t dueFrame = 0;
        // A ticket no longer listed, as after Clear, leaves dueFrame at 0, so its item is due at
        // the next Run.
        auto found = std::find_if(_announced.begin(), _announced.end(),
                                  [ticket](const Announced& a) { return a.ticket == ticket; });
        if (found != _announced.end()) {
            dueFrame = found->dueFrame;
            _announced.erase(found);
        }
        _items.push_back(Item{dueFrame, ticket, std::move(action), {}});
    }
    _arrived.notify_all();
}

void MainThreadQueue::SetDeterministic(bool deterministic)
{
    std::lock_guard lock(_mutex);
    _deterministic = deterministic;
}

bool MainThreadQueue::IsDeterministic() const
{
    std::lock_guard lock(_mutex);
    return _deterministic;
}

void MainThreadQueue::WaitForAnnounced(std::int64_t frame)
{
    // A worker that never finishes must not hang the game: after this long the frame goes on without it.
    constexpr auto kPatience = std::chrono::seconds(30);
    std::unique_lock lock(_mutex);
    if (!_deterministic) {
        return;
    }
    auto pendingDue = [&]() {
        return std::any_of(_announced.begin(), _announced.end(),
                           [frame](const Announced& a) { return a.dueFrame <= frame; });
    };
    // The wait releases the mutex while asleep, so PostCompletion can take it, remove the
    // announcement and wake this thread.
    if (!_arrived.wait_for(lock, kPatience, [&]() { return !pendingDue(); })) {
        lock.unlock();
        Log::ErrorF("Worker results due at frame {0} are late; the frame goes on without them", frame);
        lock.lock();
        for (auto& a : _announced) {
            if (a.dueFrame <= frame) {
                a.dueFrame = std::numeric_limits<std::int64_t>::max(); // no longer waited for
            }
        }
    }
}

void MainThreadQueue::Run(std::int64_t frame)
{
    WaitForAnnounced(frame);
    std::vector<Item> due;
    {
        // Items are picked under the lock but run after it, so an action may post without
        // deadlock; what it posts lands in _items and waits for the next Run.
        std::lock_guard lock(_mutex);
        std::vector<Item> later;
        for (auto& item : _items) {
            (item.notBefore <= frame ? due : later).push_back(std::move(item));
        }
        _items.swap(later);
    }
    std::stable_sort(due.begin(), due.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    for (std::size_t i = 0; i < due.size(); ++i) {
        Item& item = due[i];
        try {
            if (item.coroutine) {
                // The handle is cleared before resuming, because a Task coroutine that runs to its
                // end frees its own frame.
                std::exchange(item.coroutine, {}).resume();
            } else if (item.action) {
                item.action();
            }
        } catch (...) {
            Log::ErrorF("A main-thread action failed: {0}", DescribeError(std::current_exception()));
        }
    }
}

std::int64_t MainThreadQueue::CurrentFrame() const
{
    std::lock_guard lock(_mutex);
    return _frame;
}

void MainThreadQueue::SetCurrentFrame(std::int64_t frame)
{
    std::lock_guard lock(_mutex);
    _frame = frame;
}

std::size_t MainThreadQueue::PendingCount() const
{
    std::lock_guard lock(_mutex);
    return _items.size();
}

MainThreadQueue& MainThreadQueue::Current()
{
    return World::Current().MainThread();
}

std::shared_ptr<MainThreadQueue> MainThreadQueue::CurrentShared()
{
    return World::Current().MainThreadShared();
}

} // namespace Engine
