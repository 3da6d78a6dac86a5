/*
 * Runs coroutines across frames from a list of entries, each holding a root frame and the chain
 * its nested routines share. Start and the two phase methods call Resume, which runs the leaf
 * until it suspends, then either ends the entry through Finish or lets Arm work out when it may
 * run again. Game code can start and stop routines while the list is being walked. For that reason
 * finished entries are only marked, and Compact removes them once _resumeDepth is back to zero.
 */
#include "engine/routine/RoutineRunner.h"

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/time/FrameClock.h"

#include <algorithm>

namespace Engine {
namespace {
// Time waits end with a little slack, so that 50 frames of 0.02 s make one second.
constexpr double kTimeSlack = 1e-6;
} // namespace

// Promises point at the chain in here, so an entry must keep its address; the list holds it by
// unique_ptr and may reallocate freely.
struct RoutineRunner::Entry
{
    std::uint64_t id = 0;
    Ref<Component> owner;
    Routine::Handle root;
    RoutineDetail::Chain chain;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
    // The armed wait.
    std::int64_t readyFrame = 0;
    // Used by the two time waits only, measured on the clock that matches the wait's kind.
    double deadline = 0.0;
};

// Defined here because Entry is incomplete in the header, where a default deleter could not delete
// it.
void RoutineRunner::EntryDeleter::operator()(Entry* entry) const
{
    delete entry;
}

RoutineRunner::~RoutineRunner()
{
    Clear();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine, const FrameClock& clock)
{
    if (!routine.IsValid()) {
        return {};
    }
    if (owner.IsDestroyed() || !owner.Owner().ActiveInHierarchy()) {
        Log::WarningF("A routine could not start: its object \"{0}\" is inactive or destroyed", owner.Name());
        return {};
    }
    std::unique_ptr<Entry, EntryDeleter> entry(new Entry());
    entry->id = _nextId++;
    entry->owner = Ref<Component>(&owner);
    entry->root = routine.Release();
    // Must be set before the first resume: the awaiters reach the chain through the promise, and
    // nested routines copy the pointer from their parent.
    entry->root.promise().chain = &entry->chain;
    entry->chain.leaf = entry->root;
    Entry& started = *entry;
    _entries.push_back(std::move(entry));
    const RoutineHandle handle(started.id);
    Resume(started, clock);
    return handle;
}

// Runs the innermost frame up to its next wait or its end. The old wait is cleared first, so Arm
// sees only what this run asked for. The owner is fetched again for the log because the routine
// may have destroyed it.
void RoutineRunner::Resume(Entry& entry, const FrameClock& clock)
{
    entry.running = true;
    ++_resumeDepth;
    entry.chain.wait = {};
    entry.chain.leaf.resume();
    --_resumeDepth;
    entry.running = false;
    if (entry.chain.error) {
        Component* owner = entry.owner.Get();
        Log::ErrorF("A routine on \"{0}\" failed: {1}",
                    owner != nullptr ? owner->Name() : std::string("(destroyed)"),
                    DescribeError(entry.chain.error));
    }
    if (entry.chain.done || entry.stopRequested) {
        Finish(entry);
        return;
    }
    Arm(entry, clock);
}

// Turns the new wait into an earliest frame and, for time waits, a deadline. At scaled time 2.0 a
// wait of 0.5 gives 2.5. An end-of-frame wait made in frame 7 is ready in frame 7, or in frame 8
// if that phase has already begun.
void RoutineRunner::Arm(Entry& entry, const FrameClock& clock)
{
    const std::int64_t frame = clock.FrameCount();
    const RoutineDetail::Wait& wait = entry.chain.wait;
    switch (wait.kind) {
    case RoutineDetail::WaitKind::EndOfFrame:
        entry.readyFrame = _endOfFramePhase >= frame ? frame + 1 : frame;
        break;
    case RoutineDetail::WaitKind::ScaledTime:
        entry.readyFrame = frame + 1;
        entry.deadline = clock.ScaledTime() + wait.seconds;
        break;
    case RoutineDetail::WaitKind::RealTime:
        entry.readyFrame = frame + 1;
        entry.deadline = clock.RealTimeSinceStart() + wait.seconds;
        break;
    default:
        entry.readyFrame = frame + 1;
        break;
    }
}

// A running coroutine must not be destroyed, so a stop from inside it only sets stopRequested and
// Resume calls back here after it suspends. Setting finished before the destroy makes a nested
// call for the same entry return at once.
void RoutineRunner::Finish(Entry& entry)
{
    if (entry.finished) {
        return;
    }
    if (entry.running) {
        entry.stopRequested = true;
        return;
    }
    entry.finished = true;
    if (entry.root) {
        // Destroying the root frame destroys the nested routines it awaits.
        std::exchange(entry.root, {}).destroy();
    }
    entry.chain.wait = {};
}

void RoutineRunner::Stop(RoutineHandle handle)
{
    if (!handle) {
        return;
    }
    ++_resumeDepth;
    for (auto& entry : _entries) {
        if (entry->id == handle.Id()) {
            Finish(*entry);
            break;
        }
    }
    --_resumeDepth;
    Compact();
}

void RoutineRunner::StopAll(const Component& owner)
{
    ++_resumeDepth;
    // Goes by index because destroying a frame can start routines and reallocate the list; the
    // size is read again each turn, so those are checked too.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        if (entry.owner.Raw() == &owner) {
            Finish(entry);
        }
    }
    --_resumeDepth;
    Compact();
}

void RoutineRunner::StopInactive()
{
    ++_resumeDepth;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        Component* owner = entry.owner.Get();
        if (owner == nullptr || !owner->Owner().ActiveInHierarchy()) {
            Finish(entry);
        }
    }
    --_resumeDepth;
    Compact();
}

void RoutineRunner::Clear()
{
    // Frames may start or stop routines while they are destroyed; keep going until none is left.
    while (!_entries.empty()) {
        std::vector<std::unique_ptr<Entry, EntryDeleter>> entries;
        entries.swap(_entries);
        for (auto& entry : entries) {
            entry->running = false;
            Finish(*entry);
        }
    }
}

void RoutineRunner::ResumeFrame(const FrameClock& clock)
{
    const std::int64_t frame = clock.FrameCount();
    ++_resumeDepth;
    // Routines started during this pass lie beyond count and wait for a later frame.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        if (entry.finished || entry.running || entry.readyFrame > frame) {
            continue;
        }
        Component* owner = entry.owner.Get();
        if (owner == nullptr || !owner->Owner().ActiveInHierarchy()) {
            Finish(entry);
            continue;
        }
        const RoutineDetail::Wait& wait = entry.chain.wait;
        bool ready = false;
        switch (wait.kind) {
        case RoutineDetail::WaitKind::NextFrame:
        case RoutineDetail::WaitKind::None:
            ready = true;
            break;
        case RoutineDetail::WaitKind::ScaledTime:
            // With a deadline of 1.0, a clock at 0.9999995 already counts as elapsed.
            ready = clock.ScaledTime() + kTimeSlack >= entry.deadline;
            break;
        case RoutineDetail::WaitKind::RealTime:
            ready = clock.RealTimeSinceStart() + kTimeSlack >= entry.deadline;
            break;
        case RoutineDetail::WaitKind::Until:
            try {
                // An empty condition counts as true, since calling an empty std::function would
                // throw.
                ready = !wait.condition || wait.condition();
            } catch (...) {
                Log::ErrorF("A routine's wait condition on \"{0}\" failed: {1}", owner->Name(),
                            DescribeError(std::current_exception()));
                Finish(entry);
                continue;
            }
            break;
        case RoutineDetail::WaitKind::EndOfFrame:
            break;
        }
        if (ready) {
            Resume(entry, clock);
        }
    }
    --_resumeDepth;
    Compact();
}

void RoutineRunner::ResumeEndOfFrame(const FrameClock& clock)
{
    const std::int64_t frame = clock.FrameCount();
    // Set before the loop, so a routine that awaits EndOfFrame again during this phase is armed
    // for the next frame instead of this one.
    _endOfFramePhase = frame;
    ++_resumeDepth;
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        if (entry.finished || entry.running || entry.chain.wait.kind != RoutineDetail::WaitKind::EndOfFrame ||
            entry.readyFrame > frame) {
            continue;
        }
        Component* owner = entry.owner.Get();
        if (owner == nullptr || !owner->Owner().ActiveInHierarchy()) {
            Finish(entry);
            continue;
        }
        Resume(entry, clock);
    }
    --_resumeDepth;
    Compact();
}

// Finished entries can still be listed, so finding the id is not enough. An empty handle has id 0
// and matches nothing, as ids start at 1.
bool RoutineRunner::IsRunning(RoutineHandle handle) const
{
    for (const auto& entry : _entries) {
        if (entry->id == handle.Id()) {
            return !entry->finished && !entry->stopRequested;
        }
    }
    return false;
}

std::size_t RoutineRunner::Count() const
{
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) {
        return !entry->finished && !entry->stopRequested;
    }));
}

void RoutineRunner::Compact()
{
    // Erasing during a walk would shift the entries under its index; the outermost walk compacts
    // when it ends.
    if (_resumeDepth > 0) {
        return;
    }
    std::erase_if(_entries, [](const auto& entry) { return entry->finished; });
}

} // namespace Engine
