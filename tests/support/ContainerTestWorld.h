// A fresh world for container and start-up tests, stepped at the headless 0.02 s until a task completes.
// The container's build hands work to the worker pool, so stepping also yields to let the workers run;
// the wall-clock limit is only a guard against a build that never completes.
#pragma once

#include "engine/scene/World.h"
#include "engine/task/Task.h"

#include <chrono>
#include <cstdint>
#include <thread>

namespace ContainerTest {

class TestWorld
{
public:
    std::int64_t Frame() const { return world.Clock().FrameCount(); }

    void Step() { world.Step(0.02f); }

    // Steps frames until the task has completed; false when it did not within the guard.
    template <class T>
    bool RunUntilComplete(const Engine::Task<T>& task, std::chrono::seconds guard = std::chrono::seconds(30))
    {
        const auto deadline = std::chrono::steady_clock::now() + guard;
        while (!task.IsCompleted()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Step();
            std::this_thread::yield();
        }
        return true;
    }

    Engine::World world;
};

} // namespace ContainerTest
