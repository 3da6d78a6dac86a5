// One scheduler pass over 15 per-frame actions. The pass is measured inside a headless frame, so the
// frame without actions is measured too: the pass costs the difference. A plain loop over 15
// std::function calls is the floor.
#include "engine/scene/World.h"
#include "voskari/task_system/core/TaskSystem.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <vector>

namespace {

using Voskari::TaskDomain::Core::TaskSystem;

struct Counter
{
    std::int64_t ticks = 0;
    void Tick() { ++ticks; }
};

constexpr int ACTIONS = 15;

void FrameWithActions(benchmark::State& state)
{
    const int actions = static_cast<int>(state.range(0));
    Engine::World world;
    TaskSystem& tasks = world.CreateObject("TaskSystem").AddComponent<TaskSystem>();
    std::vector<Counter> counters(static_cast<std::size_t>(actions));
    for (Counter& c : counters)
        tasks.RegisterUpdateTask(TaskSystem::Action(&c, &Counter::Tick));
    tasks.EnableUpdate();
    world.Step(0.02f);
    for (auto _ : state) {
        world.Step(0.02f);
    }
    if (!counters.empty())
        benchmark::DoNotOptimize(counters.front().ticks);
}

void FunctionLoop(benchmark::State& state)
{
    std::vector<Counter> counters(ACTIONS);
    std::vector<std::function<void()>> calls;
    for (Counter& c : counters)
        calls.emplace_back([&c] { c.Tick(); });
    for (auto _ : state) {
        for (const auto& call : calls)
            call();
    }
    benchmark::DoNotOptimize(counters.front().ticks);
}

} // namespace

BENCHMARK(FrameWithActions)->Arg(0)->Arg(ACTIONS);
BENCHMARK(FunctionLoop);
