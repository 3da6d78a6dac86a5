// The container's build of 47 fixture services, as many as the game's start-up list registers: each takes
// up to two others in its constructor, has one injected property and an initialisation method, and every
// tenth carries a loading operation. They are registered dependents first, so creation resolves most
// dependencies on the spot. One iteration builds the container and steps a headless world's frames until
// the build has completed.
#include "engine/scene/World.h"
#include "engine/task/Task.h"
#include "voskari/dependency_injection/core/ServiceCollection.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <utility>

namespace {

constexpr int kServiceCount = 47;

template <int N>
struct IBenchService
{
    virtual ~IBenchService() = default;
    virtual int Id() const { return N; }
};

template <int N>
class BenchService final : public IBenchService<N>
{
public:
    static constexpr int First = N > 0 ? N - 1 : 0;
    static constexpr int Second = N / 2;

    BenchService(IBenchService<First>* first, IBenchService<Second>* second) : _first(first), _second(second)
    {}

    Engine::Task<void> WaitForLoading() { return Engine::CompletedTask(); }

private:
    void Initialization(IBenchService<(N * 7) % kServiceCount>* other) { _initialised = other; }

    IBenchService<First>* _first;
    IBenchService<Second>* _second;
    IBenchService<(N * 3) % kServiceCount>* _property = nullptr;
    IBenchService<(N * 7) % kServiceCount>* _initialised = nullptr;

    MORVESSA_CONSTRUCT(IBenchService<First>, IBenchService<Second>);
    MORVESSA_INJECT(_property);
    MORVESSA_INIT(Initialization);
};

// The root takes nothing.
template <>
class BenchService<0> final : public IBenchService<0>
{
public:
    BenchService() = default;
    Engine::Task<void> WaitForLoading() { return Engine::CompletedTask(); }
    MORVESSA_CONSTRUCT();
};

template <int N>
void Register(Voskari::DependencyInjection::Core::ServiceCollection& collection)
{
    if constexpr (N % 10 == 0) {
        collection.AddSingleton<IBenchService<N>, BenchService<N>>(&BenchService<N>::WaitForLoading);
    } else {
        collection.AddSingleton<IBenchService<N>, BenchService<N>>();
    }
}

template <std::size_t... I>
void RegisterAll(Voskari::DependencyInjection::Core::ServiceCollection& collection, std::index_sequence<I...>)
{
    (Register<kServiceCount - 1 - static_cast<int>(I)>(collection), ...);
}

void BM_ContainerBuild47(benchmark::State& state)
{
    Engine::World world;
    std::int64_t frames = 0;
    for (auto _ : state) {
        Voskari::DependencyInjection::Core::ServiceCollection collection("Initialization");
        RegisterAll(collection, std::make_index_sequence<kServiceCount>{});
        auto build = collection.Build();
        while (!build.IsCompleted()) {
            world.Step(0.02f);
            ++frames;
        }
        if (build.IsFaulted()) {
            state.SkipWithError("the build failed");
            break;
        }
        benchmark::DoNotOptimize(collection.Provider().get());
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ContainerBuild47)->Unit(benchmark::kMicrosecond);

} // namespace
