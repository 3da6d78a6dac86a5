/*
 * Checks what a delegate calls, when two delegates are equal and what happens once the target is
 * gone. Delegates are built from bound methods, lambdas, function pointers and std::function
 * objects, then called, copied, moved and compared. Those bound to engine objects also follow the
 * life of their target: after its destruction they report that they are not alive and calls do
 * nothing. Equality matters because listeners are removed from lists by it.
 */
#include "engine/delegate/Delegate.h"

#include "engine/scene/World.h"
#include "support/CoreTestWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <string>

using namespace Engine;

namespace {

// The two handlers change the count in opposite directions, so calling the wrong one would show in
// the total.
class Listener : public Component
{
public:
    int calls = 0;
    void OnEvent(int value) { calls += value; }
    void OnOther(int value) { calls -= value; }
    virtual void OnVirtual(int) {}
};

struct Plain
{
    int calls = 0;
    void OnEvent(int value) { calls += value; }
};

void FreeHandler(int) {}

TEST(Delegate, EqualityFollowsTargetAndMethod)
{
    Testing::CoreTestWorld test;
    auto& a = test.GetWorld().CreateObject("a").AddComponent<Listener>();
    auto& b = test.GetWorld().CreateObject("b").AddComponent<Listener>();
    Plain plain;
    // Adds nothing to its base; it only provides a pointer of another static type to the same
    // object.
    struct DerivedPlain : Plain
    {
    } derived;
    using D = Delegate<void(int)>;
    auto lambda = [](int) {};
    // One wrapped lambda to copy. Copies of a delegate are equal, whereas wrapping the same lambda
    // again makes a new, unequal callable.
    const D lambdaDelegate(lambda);

    struct Case
    {
        const char* what;
        D left;
        D right;
        bool equal;
    };
    const Case cases[] = {
        {"same object, same method", D(&a, &Listener::OnEvent), D(&a, &Listener::OnEvent), true},
        {"same object, other method", D(&a, &Listener::OnEvent), D(&a, &Listener::OnOther), false},
        {"other object, same method", D(&a, &Listener::OnEvent), D(&b, &Listener::OnEvent), false},
        {"virtual method", D(&a, &Listener::OnVirtual), D(&a, &Listener::OnVirtual), true},
        {"inherited method through the derived and the base pointer", D(&derived, &Plain::OnEvent),
         D(static_cast<Plain*>(&derived), &Plain::OnEvent), true},
        {"plain object", D(&plain, &Plain::OnEvent), D(&plain, &Plain::OnEvent), true},
        {"member named at compile time and at run time", D::Method<&Listener::OnEvent>(&a),
         D(&a, &Listener::OnEvent), true},
        {"member named at compile time, other object", D::Method<&Listener::OnEvent>(&b),
         D(&a, &Listener::OnEvent), false},
        {"a lambda and its copy", lambdaDelegate, lambdaDelegate, true},
        {"the same lambda wrapped twice", D(lambda), D(lambda), false},
        {"a free function wrapped twice", D(&FreeHandler), D(&FreeHandler), false},
        {"a lambda and a bound method", D(lambda), D(&a, &Listener::OnEvent), false},
        {"two empty delegates", D(), D(), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.what;
    }
}

TEST(Delegate, ADestroyedTargetIsSkipped)
{
    Testing::CoreTestWorld test;
    auto& listener = test.GetWorld().CreateObject("a").AddComponent<Listener>();
    Delegate<void(int)> bound(&listener, &Listener::OnEvent);
    const auto named = Delegate<void(int)>::Method<&Listener::OnEvent>(&listener);
    int lambdaCalls = 0;
    // Ties a lambda to the listener's life although the lambda itself never touches the listener.
    auto tied = Delegate<void(int)>::Bound(&listener, [&](int v) { lambdaCalls += v; });
    bound(2);
    tied(3);
    named(10);
    // 2 from bound and 10 from named; the 3 went to the lambda's own count.
    EXPECT_EQ(listener.calls, 12);
    EXPECT_EQ(lambdaCalls, 3);

    // Destruction marks the target as dead at once but frees it only when the frame ends. That is
    // why listener.calls can still be read below, up to the step.
    Destroy(&listener.Owner());
    EXPECT_FALSE(bound.IsAlive());
    EXPECT_FALSE(tied.IsAlive());
    EXPECT_FALSE(named.IsAlive());
    bound(5); // skipped, although the memory is still there until the frame ends
    tied(5);
    named(5);
    EXPECT_EQ(listener.calls, 12);
    EXPECT_EQ(lambdaCalls, 3);
    // Ends the frame. From here on the listener reference must not be used, and the delegate has
    // to notice the dead target without reading it.
    test.Step();
    bound(5); // and after the memory is gone
    EXPECT_EQ(Delegate<int()>()(), 0) << "an empty delegate yields a default result";
}

struct Counter
{
    int total = 0;
    // Returns the running total, so the results in the test depend on the order of the calls.
    int Add(int value) { return total += value; }
    int Get() const { return total; }
};

// Each way of storing a callable: in place (small captures, function pointers), on the heap (large or
// non-trivial captures), bound members, and the arguments passed through.
TEST(Delegate, CallsReachTheirTargetWhateverTheStorage)
{
    Counter counter;
    const std::string big(100, 'x');
    std::string seen;
    Delegate<int(int)> member(&counter, &Counter::Add);
    Delegate<int()> constMember(&counter, &Counter::Get);
    Delegate<int(int)> small([&counter](int v) { return counter.Add(v * 10); });
    // The string capture is not trivially copyable, which rules out in-place storage. The argument
    // is moved into seen to show that it arrives intact.
    Delegate<std::size_t(std::string)> large([big, &seen](std::string text) {
        seen = std::move(text);
        return big.size() + seen.size();
    });
    // The unary plus turns the lambda into a plain function pointer.
    Delegate<int(int)> pointer(+[](int v) { return -v; });

    EXPECT_EQ(member(2), 2);
    // The total was 2 and 3 * 10 is added, giving 32.
    EXPECT_EQ(small(3), 32);
    EXPECT_EQ(constMember(), 32);
    // 100 characters captured plus 3 passed in.
    EXPECT_EQ(large(std::string("abc")), 103u);
    EXPECT_EQ(seen, "abc");
    EXPECT_EQ(pointer(4), -4);

    // Copies call the same target and compare equal; a moved-from delegate is empty.
    const Delegate<std::size_t(std::string)> largeCopy = large;
    EXPECT_EQ(largeCopy(std::string("de")), 102u);
    EXPECT_TRUE(largeCopy == large);
    Delegate<int(int)> moved = std::move(small);
    // Reading the moved-from delegate is intended: the move promises to leave it empty.
    EXPECT_TRUE(small.IsEmpty());
    // The moved delegate still refers to the same counter: 32 + 1 * 10 = 42.
    EXPECT_EQ(moved(1), 42);
}

TEST(Delegate, CopiesOfAMutableCallableShareItsState)
{
    Delegate<int()> counter([n = 0]() mutable { return ++n; });
    const Delegate<int()> copy = counter;
    EXPECT_EQ(counter(), 1);
    // With a separate state the copy would return 1 here.
    EXPECT_EQ(copy(), 2);
}

TEST(Delegate, NothingToCallMakesAnEmptyDelegate)
{
    void (*none)(int) = nullptr;
    EXPECT_TRUE(Delegate<void(int)>(none).IsEmpty());
    // An empty std::function throws when called, so it has to be recognised when the delegate is
    // built.
    EXPECT_TRUE(Delegate<void(int)>(std::function<void(int)>()).IsEmpty());
    EXPECT_FALSE(Delegate<void(int)>(std::function<void(int)>([](int) {})).IsEmpty());
    EXPECT_TRUE(Delegate<void(int)>(none) == Delegate<void(int)>());
}

// An engine object that can be made twice at the same address, as the allocator often does.
class Reusable : public Object
{
public:
    void OnEvent(int) {}
};

TEST(Delegate, ALaterObjectAtADestroyedOnesAddressIsAnotherTarget)
{
    // Placement new puts both objects into this buffer, which makes the reuse of the address
    // certain. The buffer does not run destructors, so the test calls them itself.
    alignas(Reusable) unsigned char storage[sizeof(Reusable)];
    auto* first = new (storage) Reusable();
    const Delegate<void(int)> stale(first, &Reusable::OnEvent);
    first->~Reusable();
    auto* second = new (storage) Reusable();
    const Delegate<void(int)> fresh(second, &Reusable::OnEvent);
    // Without equal addresses the checks below would prove nothing, so the test stops here.
    ASSERT_EQ(static_cast<void*>(first), static_cast<void*>(second));
    // A live object now sits at the stored address, so the address alone cannot tell whether the
    // target is alive.
    EXPECT_FALSE(stale.IsAlive());
    EXPECT_TRUE(fresh.IsAlive());
    // Removing the fresh listener by equality must not find the dead one left in a list instead.
    EXPECT_FALSE(stale == fresh);
    EXPECT_TRUE(fresh == Delegate<void(int)>(second, &Reusable::OnEvent));
    second->~Reusable();
}

} // namespace
