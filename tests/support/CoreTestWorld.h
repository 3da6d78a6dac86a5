// A fresh headless world for a test: made current, the shared random generator seeded with a fixed seed,
// and a manual wall clock installed (2024-01-01 00:00:00 UTC unless told otherwise). Step(n) runs n
// headless frames of 0.02 s. Everything is put back when it goes out of scope.
#pragma once

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/random/Random.h"
#include "engine/scene/World.h"
#include "engine/time/WallClock.h"

#include <cstdint>
#include <memory>

namespace Engine::Testing {

class CoreTestWorld
{
public:
    static constexpr std::int64_t kDefaultUnixSeconds = 1704067200; // 2024-01-01 00:00:00 UTC

    explicit CoreTestWorld(std::uint64_t seed = 12345, std::int64_t unixSeconds = kDefaultUnixSeconds)
        : _world(std::make_unique<World>()), _backend(*_world)
    {
        _world->MakeCurrent();
        Random::Shared().Seed(seed);
        _wallClock.SetUnixSeconds(unixSeconds);
        WallClock::SetCurrent(&_wallClock);
    }
    ~CoreTestWorld()
    {
        WallClock::SetCurrent(nullptr);
        _world.reset();
    }
    CoreTestWorld(const CoreTestWorld&) = delete;
    CoreTestWorld& operator=(const CoreTestWorld&) = delete;

    World& GetWorld() { return *_world; }
    HeadlessBackend& Backend() { return _backend; }
    ManualWallClock& WallClockNow() { return _wallClock; }

    void Step(std::int64_t frames = 1) { _backend.StepFrames(frames); }

private:
    std::unique_ptr<World> _world;
    HeadlessBackend _backend;
    ManualWallClock _wallClock;
};

} // namespace Engine::Testing
