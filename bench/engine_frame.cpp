// One headless frame over N scene objects, each with a component that updates every frame, beside its
// limit: one virtual Update call on each of the same N components, made through the engine's own
// Component base from a plain vector. That call cannot be inlined (nothing here tells the compiler which
// override a Component* has), so the limit is an honest indirect-call loop, and the frame's excess over it
// is what the engine spends per frame and per component on bookkeeping.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

class Spinner : public Engine::Component
{
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 1.0f; }
};

// Reaches the protected hook the way the engine does: a virtual call through Component.
struct UpdateCaller : Engine::Component
{
    static constexpr void (Engine::Component::*update)() = &UpdateCaller::Update;
};

void MakeSpinners(Engine::World& world, std::int64_t count, std::vector<Engine::Component*>& components)
{
    for (std::int64_t i = 0; i < count; ++i) {
        components.push_back(&world.CreateObject("spinner").AddComponent<Spinner>());
    }
}

void BM_HeadlessFrame(benchmark::State& state)
{
    Engine::World world;
    std::vector<Engine::Component*> components;
    MakeSpinners(world, state.range(0), components);
    Engine::HeadlessBackend backend(world);
    backend.StepFrame(); // starts the components
    for (auto _ : state) {
        backend.StepFrame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HeadlessFrame)->Arg(0)->Arg(1000)->Arg(10000);

void BM_VirtualLoop(benchmark::State& state)
{
    Engine::World world;
    std::vector<Engine::Component*> components;
    MakeSpinners(world, state.range(0), components);
    world.Step(0.02); // starts the components, as the frame benchmark does
    for (auto _ : state) {
        for (Engine::Component* component : components) {
            (component->*UpdateCaller::update)();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VirtualLoop)->Arg(1000)->Arg(10000);

} // namespace
