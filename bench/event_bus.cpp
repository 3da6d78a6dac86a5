// The event bus's broadcast beside a plain vector of std::function calls (the floor: no lookup, no type
// test, no snapshot) and beside Boost.Signals2, the signal library a C++ developer would reach for.
// Each listener is a member function of its own object, as in the game.
#include "voskari/event_system/core/EventSystem.h"

#include <benchmark/benchmark.h>
#include <boost/signals2.hpp>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Voskari::EventDomain::Core::EventSystem;

struct Listener
{
    std::int64_t total = 0;
    void OnPlain() { ++total; }
    void OnPair(int a, float b) { total += a + static_cast<std::int64_t>(b); }
};

constexpr int EVENT_ID = 17;

void BusNoArgs(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Listener> listeners(count);
    EventSystem bus;
    for (Listener& l : listeners)
        bus.ListenToEvent(EVENT_ID, Engine::Delegate<void()>(&l, &Listener::OnPlain));
    for (auto _ : state) {
        bus.BroadcastEvent(EVENT_ID);
    }
    benchmark::DoNotOptimize(listeners.front().total);
}

void BusTwoArgs(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Listener> listeners(count);
    EventSystem bus;
    for (Listener& l : listeners) {
        bus.ListenToEvent(EVENT_ID, Engine::Delegate<void(int, float)>(&l, &Listener::OnPair));
    }
    int a = 1;
    float b = 2.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        bus.BroadcastEvent(EVENT_ID, a, b);
    }
    benchmark::DoNotOptimize(listeners.front().total);
}

void FunctionVectorNoArgs(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Listener> listeners(count);
    std::vector<std::function<void()>> calls;
    for (Listener& l : listeners)
        calls.emplace_back([&l] { l.OnPlain(); });
    for (auto _ : state) {
        for (const auto& call : calls)
            call();
    }
    benchmark::DoNotOptimize(listeners.front().total);
}

void FunctionVectorTwoArgs(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Listener> listeners(count);
    std::vector<std::function<void(int, float)>> calls;
    for (Listener& l : listeners)
        calls.emplace_back([&l](int a, float b) { l.OnPair(a, b); });
    int a = 1;
    float b = 2.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        for (const auto& call : calls)
            call(a, b);
    }
    benchmark::DoNotOptimize(listeners.front().total);
}

void Signals2NoArgs(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Listener> listeners(count);
    boost::signals2::signal<void()> signal;
    for (Listener& l : listeners)
        signal.connect([&l] { l.OnPlain(); });
    for (auto _ : state) {
        signal();
    }
    benchmark::DoNotOptimize(listeners.front().total);
}

void Signals2TwoArgs(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Listener> listeners(count);
    boost::signals2::signal<void(int, float)> signal;
    for (Listener& l : listeners)
        signal.connect([&l](int a, float b) { l.OnPair(a, b); });
    int a = 1;
    float b = 2.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        signal(a, b);
    }
    benchmark::DoNotOptimize(listeners.front().total);
}

} // namespace

BENCHMARK(BusNoArgs)->Arg(1)->Arg(10);
BENCHMARK(FunctionVectorNoArgs)->Arg(1)->Arg(10);
BENCHMARK(Signals2NoArgs)->Arg(1)->Arg(10);
BENCHMARK(BusTwoArgs)->Arg(1)->Arg(10);
BENCHMARK(FunctionVectorTwoArgs)->Arg(1)->Arg(10);
BENCHMARK(Signals2TwoArgs)->Arg(1)->Arg(10);
