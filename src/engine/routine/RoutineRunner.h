// RoutineRunner: the world's list of running routines. Components start and stop routines through
// Component::StartRoutine / StopRoutine / StopAllRoutines; the world drives the runner in two phases of
// each frame (ResumeFrame after update, ResumeEndOfFrame after late update) and tells it when objects are
// deactivated or destroyed. Routines resume in the order they were started.
//
// Stopping a routine from inside itself (or destroying its owner from inside it) is allowed: its frame is
// destroyed as soon as it next suspends. Main thread only.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Component;
class FrameClock;

class RoutineRunner
{
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Runs the routine at once up to its first wait. Returns an empty handle (with a warning) when the
    // owner is destroyed or its object is inactive; the routine is then dropped without running.
    RoutineHandle Start(Component& owner, Routine routine, const FrameClock& clock);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    // Stops every routine whose owner is destroyed or whose owner's object is no longer active.
    void StopInactive();
    // Stops everything (the world is going away).
    void Clear();

    // Next-frame, elapsed scaled and real waits, and wait-until conditions.
    void ResumeFrame(const FrameClock& clock);
    void ResumeEndOfFrame(const FrameClock& clock);

    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;

private:
    struct Entry;
    struct EntryDeleter
    {
        void operator()(Entry* entry) const;
    };
    void Resume(Entry& entry, const FrameClock& clock);
    void Arm(Entry& entry, const FrameClock& clock);
    void Finish(Entry& entry);
    void Compact();

    std::vector<std::unique_ptr<Entry, EntryDeleter>> _entries;
    std::uint64_t _nextId = 1;
    int _resumeDepth = 0;
    std::int64_t _endOfFramePhase = -1; // the last frame whose end-of-frame phase has begun
};

} // namespace Engine
