// One headless frame over 1,000 scene objects, each with a component that updates every frame, beside
// the limit: a plain loop of one virtual call over the same number of heap objects.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr int kObjects = 1000;

class Spinner : public Engine::Component
{
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 1.0f; }
};

void BM_HeadlessFrame(benchmark::State& state)
{
    Engine::World world;
    for (int i = 0; i < kObjects; ++i) {
        world.CreateObject("spinner").AddComponent<Spinner>();
    }
    Engine::HeadlessBackend backend(world);
    backend.StepFrame(); // starts the components
    for (auto _ : state) {
        backend.StepFrame();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_HeadlessFrame);

struct Updatable
{
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};

struct PlainSpinner final : Updatable
{
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};

void BM_PlainVirtualLoop(benchmark::State& state)
{
    std::vector<std::unique_ptr<Updatable>> objects;
    for (int i = 0; i < kObjects; ++i) {
        objects.push_back(std::make_unique<PlainSpinner>());
    }
    for (auto _ : state) {
        for (auto& object : objects) {
            object->Update();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_PlainVirtualLoop);

} // namespace
