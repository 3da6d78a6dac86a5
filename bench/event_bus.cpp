// The event bus's broadcast, in one run beside:
//  - KeyedThunk: the reference. A keyed dispatcher as a C++ game engine's event dispatcher is usually
//    built: a hash table (power-of-two buckets, identity hash) from the key to the key's listener list,
//    each listener a 16-byte {instance, function pointer} thunk whose function is a trampoline made for
//    the member function at compile time. One lookup, then one indirect call per listener and nothing
//    else: no type test, no snapshot, no check of the target's life.
//  - libsigc++ and Boost.Signals2, the signal libraries a C++ developer would reach for.
//  - FunctionVector: a plain vector of std::function calls, no lookup at all.
// Each listener is a member function of its own object, bound in the Bus rows with a run-time member
// pointer, in the BusMethod rows named at compile time (as the reference binds it). The Game rows are the
// game's own path: EventExtension's typed calls, the member named at compile time, the bus held as the
// game's components and services hold it (an OptionalService, which tests for a missing bus at each call).
//
// Every dispatcher is reached the same way: through a pointer the compiler cannot see through (the bus
// as the IEvent* a service holds, the reference as a pointer to its dispatcher), with the call inlined
// where the dispatcher's front door is inline. The bus lives on the heap, as the container makes it: on
// the stack its broadcast mark sat a different distance from the listeners in each row, and rows with the
// same machine code differed by a tenth. bench/event_bus_ratios prints the ratios to the reference.
#include "game/common/extensions/EventExtension.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/core/EventSystem.h"

#include <benchmark/benchmark.h>
#include <boost/signals2.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#if MORVESSA_BENCH_SIGCXX
#include <sigc++/sigc++.h>
#endif

namespace {

using Voskari::EventDomain::Abstraction::IEvent;
using Voskari::EventDomain::Core::EventSystem;

// The game reaches the bus through IEvent: hide the concrete type so the broadcast's virtual call stays.
// Read back through a volatile: gcc 12 can lose a pointer kept only by DoNotOptimize (its "+m,r"
// constraint) and then call through a stack slot it never wrote.
IEvent* Opaque(EventSystem& bus)
{
    IEvent* volatile events = &bus;
    return events;
}

template <class T>
T* Opaque(T& object)
{
    T* pointer = &object;
    benchmark::DoNotOptimize(pointer);
    return pointer;
}

struct Listener
{
    std::int64_t total = 0;
    void OnPlain() { ++total; }
    void OnPair(int a, float b) { total += a + static_cast<std::int64_t>(b); }
    void OnCurrency(Common::Enums::ECurrencyType type, std::int32_t change)
    {
        total += static_cast<std::int64_t>(type) + change;
    }
};

constexpr int EVENT_ID = 17;

template <class... Args>
struct Thunk
{
    void* instance;
    void (*call)(void*, Args...);

    template <auto Member, class T>
    static Thunk Bind(T& target)
    {
        return Thunk{&target, [](void* self, Args... args) { (static_cast<T*>(self)->*Member)(args...); }};
    }
};
static_assert(sizeof(Thunk<int, float>) == 16);

template <class... Args>
class KeyedThunkDispatcher
{
public:
    KeyedThunkDispatcher() : _buckets(BUCKETS, NONE) {}

    void Connect(int key, Thunk<Args...> thunk) { Assure(key).push_back(thunk); }

    void Trigger(int key, Args... args) const
    {
        std::size_t index = _buckets[static_cast<std::size_t>(key) & (BUCKETS - 1)];
        while (index != NONE && _nodes[index].key != key)
            index = _nodes[index].next;
        if (index == NONE)
            return;
        for (const Thunk<Args...>& thunk : *_nodes[index].listeners)
            thunk.call(thunk.instance, args...);
    }

private:
    static constexpr std::size_t BUCKETS = 64;
    static constexpr std::size_t NONE = ~std::size_t{0};

    struct Node
    {
        int key;
        std::size_t next;
        std::unique_ptr<std::vector<Thunk<Args...>>> listeners;
    };

    std::vector<Thunk<Args...>>& Assure(int key)
    {
        std::size_t& head = _buckets[static_cast<std::size_t>(key) & (BUCKETS - 1)];
        for (std::size_t index = head; index != NONE; index = _nodes[index].next) {
            if (_nodes[index].key == key)
                return *_nodes[index].listeners;
        }
        _nodes.push_back(Node{key, head, std::make_unique<std::vector<Thunk<Args...>>>()});
        head = _nodes.size() - 1;
        return *_nodes.back().listeners;
    }

    std::vector<std::size_t> _buckets;
    std::vector<Node> _nodes;
};

void BusNoArgs(benchmark::State& state)
{
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    const auto bus = std::make_unique<EventSystem>();
    IEvent* events = Opaque(*bus);
    for (Listener& l : listeners)
        events->ListenToEvent(EVENT_ID, Engine::Delegate<void()>(&l, &Listener::OnPlain));
    for (auto _ : state) {
        events->BroadcastEvent(EVENT_ID);
    }
    benchmark::DoNotOptimize(listeners.front().total);
}

void BusTwoArgs(benchmark::State& state)
{
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    const auto bus = std::make_unique<EventSystem>();
    IEvent* events = Opaque(*bus);
    for (Listener& l : listeners)
        events->ListenToEvent(EVENT_ID, Engine::Delegate<void(int, float)>(&l, &Listener::OnPair));
    int a = 1;
    float b = 2.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        events->BroadcastEvent(EVENT_ID, a, b);
    }
    benchmark::DoNotOptimize(listeners.front().total);
}

// The same broadcasts with the listeners' member functions named at compile time
// (Delegate::Method<&T::M>): what the bus costs once the delegate's jump through a run-time member
// pointer is gone.
void BusMethodNoArgs(benchmark::State& state)
{
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    const auto bus = std::make_unique<EventSystem>();
    IEvent* events = Opaque(*bus);
    for (Listener& l : listeners)
        events->ListenToEvent(EVENT_ID, Engine::Delegate<void()>::Method<&Listener::OnPlain>(&l));
    for (auto _ : state) {
        events->BroadcastEvent(EVENT_ID);
    }
    benchmark::DoNotOptimize(listeners.front().total);
}

void BusMethodTwoArgs(benchmark::State& state)
{
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    const auto bus = std::make_unique<EventSystem>();
    IEvent* events = Opaque(*bus);
    for (Listener& l : listeners)
        events->ListenToEvent(EVENT_ID, Engine::Delegate<void(int, float)>::Method<&Listener::OnPair>(&l));
    int a = 1;
    float b = 2.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        events->BroadcastEvent(EVENT_ID, a, b);
    }
    benchmark::DoNotOptimize(listeners.front().total);
}

void GameNoArgs(benchmark::State& state)
{
    using Common::Extensions::EEventType;
    using Common::Extensions::EventExtension;
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    const auto bus = std::make_unique<EventSystem>();
    const Voskari::DependencyInjection::OptionalService<IEvent> events(Opaque(*bus));
    for (Listener& l : listeners)
        EventExtension::ListenToEvent<EEventType::OnEnemyDie, &Listener::OnPlain>(*events, &l);
    for (auto _ : state) {
        EventExtension::BroadcastEvent<EEventType::OnEnemyDie>(*events);
    }
    benchmark::DoNotOptimize(listeners.front().total);
}

void GameTwoArgs(benchmark::State& state)
{
    using Common::Enums::ECurrencyType;
    using Common::Extensions::EEventType;
    using Common::Extensions::EventExtension;
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    const auto bus = std::make_unique<EventSystem>();
    const Voskari::DependencyInjection::OptionalService<IEvent> events(Opaque(*bus));
    for (Listener& l : listeners)
        EventExtension::ListenToEvent<EEventType::OnCurrencyValueChanged, &Listener::OnCurrency>(*events, &l);
    auto type = static_cast<ECurrencyType>(1);
    std::int32_t change = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(change);
        EventExtension::BroadcastEvent<EEventType::OnCurrencyValueChanged>(*events, type, change);
    }
    benchmark::DoNotOptimize(listeners.front().total);
}

void KeyedThunkNoArgs(benchmark::State& state)
{
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    KeyedThunkDispatcher<> owned;
    KeyedThunkDispatcher<>* dispatcher = Opaque(owned);
    for (Listener& l : listeners)
        dispatcher->Connect(EVENT_ID, Thunk<>::Bind<&Listener::OnPlain>(l));
    int key = EVENT_ID;
    for (auto _ : state) {
        benchmark::DoNotOptimize(key);
        dispatcher->Trigger(key);
    }
    benchmark::DoNotOptimize(listeners.front().total);
}

void KeyedThunkTwoArgs(benchmark::State& state)
{
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    KeyedThunkDispatcher<int, float> owned;
    KeyedThunkDispatcher<int, float>* dispatcher = Opaque(owned);
    for (Listener& l : listeners)
        dispatcher->Connect(EVENT_ID, Thunk<int, float>::Bind<&Listener::OnPair>(l));
    int key = EVENT_ID;
    int a = 1;
    float b = 2.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(key);
        benchmark::DoNotOptimize(a);
        dispatcher->Trigger(key, a, b);
    }
    benchmark::DoNotOptimize(listeners.front().total);
}

// The reference with the Game rows' payload (a currency type and a change).
void KeyedThunkGameTwoArgs(benchmark::State& state)
{
    using Common::Enums::ECurrencyType;
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    KeyedThunkDispatcher<ECurrencyType, std::int32_t> owned;
    KeyedThunkDispatcher<ECurrencyType, std::int32_t>* dispatcher = Opaque(owned);
    for (Listener& l : listeners)
        dispatcher->Connect(EVENT_ID, Thunk<ECurrencyType, std::int32_t>::Bind<&Listener::OnCurrency>(l));
    int key = EVENT_ID;
    auto type = static_cast<ECurrencyType>(1);
    std::int32_t change = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(key);
        benchmark::DoNotOptimize(change);
        dispatcher->Trigger(key, type, change);
    }
    benchmark::DoNotOptimize(listeners.front().total);
}

#if MORVESSA_BENCH_SIGCXX
void SigcNoArgs(benchmark::State& state)
{
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    sigc::signal<void> signal;
    for (Listener& l : listeners)
        signal.connect(sigc::mem_fun(l, &Listener::OnPlain));
    for (auto _ : state) {
        signal.emit();
    }
    benchmark::DoNotOptimize(listeners.front().total);
}

void SigcTwoArgs(benchmark::State& state)
{
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    sigc::signal<void, int, float> signal;
    for (Listener& l : listeners)
        signal.connect(sigc::mem_fun(l, &Listener::OnPair));
    int a = 1;
    float b = 2.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        signal.emit(a, b);
    }
    benchmark::DoNotOptimize(listeners.front().total);
}
#endif

void Signals2NoArgs(benchmark::State& state)
{
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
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
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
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

void FunctionVectorNoArgs(benchmark::State& state)
{
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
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
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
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

} // namespace

BENCHMARK(BusNoArgs)->Arg(1)->Arg(10);
BENCHMARK(BusMethodNoArgs)->Arg(1)->Arg(10);
BENCHMARK(GameNoArgs)->Arg(1)->Arg(10);
BENCHMARK(KeyedThunkNoArgs)->Arg(1)->Arg(10);
#if MORVESSA_BENCH_SIGCXX
BENCHMARK(SigcNoArgs)->Arg(1)->Arg(10);
#endif
BENCHMARK(Signals2NoArgs)->Arg(1)->Arg(10);
BENCHMARK(FunctionVectorNoArgs)->Arg(1)->Arg(10);
BENCHMARK(BusTwoArgs)->Arg(1)->Arg(10);
BENCHMARK(BusMethodTwoArgs)->Arg(1)->Arg(10);
BENCHMARK(GameTwoArgs)->Arg(1)->Arg(10);
BENCHMARK(KeyedThunkTwoArgs)->Arg(1)->Arg(10);
BENCHMARK(KeyedThunkGameTwoArgs)->Arg(1)->Arg(10);
#if MORVESSA_BENCH_SIGCXX
BENCHMARK(SigcTwoArgs)->Arg(1)->Arg(10);
#endif
BENCHMARK(Signals2TwoArgs)->Arg(1)->Arg(10);
BENCHMARK(FunctionVectorTwoArgs)->Arg(1)->Arg(10);
