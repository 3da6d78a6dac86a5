/*
 * Links nested coroutines through one shared Chain, so that resuming its leaf continues the
 * innermost routine.
 */
#include "engine/routine/Routine.h"

#include <cassert>

namespace Engine {

void Routine::WaitAwaiter::await_suspend(Handle handle) noexcept
{
    RoutineDetail::Chain* chain = handle.promise().chain;
    assert(chain != nullptr && "a routine ran outside a routine runner");
    chain->wait = std::move(wait);
}

// Returning the child starts it at once, within the same resume call.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept
{
    promise_type& inner = child.promise();
    inner.chain = parent.promise().chain;
    inner.parent = parent;
    inner.chain->leaf = child;
    return child;
}

// The awaiter lives in the parent's frame, so destroying the parent destroys the child too.
Routine::NestedAwaiter::~NestedAwaiter()
{
    if (child) {
        child.destroy();
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle handle) noexcept
{
    promise_type& promise = handle.promise();
    RoutineDetail::Chain* chain = promise.chain;
    // After an error no parent is resumed: the chain is marked done and control returns to whoever
    // resumed the leaf.
    if (promise.parent && chain != nullptr && !chain->error) {
        chain->leaf = promise.parent;
        return promise.parent;
    }
    if (chain != nullptr) {
        chain->done = true;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept
{
    if (chain != nullptr && !chain->error) {
        chain->error = std::current_exception();
    }
}

} // namespace Engine
