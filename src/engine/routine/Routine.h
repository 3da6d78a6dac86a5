// Routines: C++20 coroutines that run on a component's scene object and resume across frames.
//
//     Engine::Routine Blink(Light& light)
//     {
//         while (true) {
//             light.Toggle();
//             co_await Engine::WaitSeconds{0.5};
//         }
//     }
//     ...
//     auto handle = StartRoutine(Blink(light)); // in a component; runs at once up to its first wait
//
// What a routine may await:
//   NextFrame{}            resumes in the routines phase of the next frame
//   WaitSeconds{s}         s seconds of scaled time (never elapses while the time scale is 0)
//   WaitRealSeconds{s}     s seconds of real time, whatever the time scale
//   WaitUntil{condition}   checked once per frame in the routines phase; resumes when it is true
//   EndOfFrame{}           resumes in this frame's end-of-frame phase (after late update)
//   another Routine        runs it at once as a nested routine; resumes the moment it ends
//
// Every wait but EndOfFrame and a nested routine resumes no earlier than the next frame, and a routine
// started during a frame's routines phase is first resumed in the next frame. A routine ends when its
// body returns, when it is stopped by handle (StopRoutine) or with all others of its component
// (StopAllRoutines), and when its component's object is deactivated or its component or object is
// destroyed. Disabling the component alone does not stop it. An exception escaping a routine ends it
// (nested routines with it) and goes to the log as an error.
//
// Routine objects are move-only; a Routine that is never started is destroyed without running.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

struct NextFrame
{};
struct EndOfFrame
{};
struct WaitSeconds
{
    double seconds = 0.0;
};
struct WaitRealSeconds
{
    double seconds = 0.0;
};
struct WaitUntil
{
    std::function<bool()> condition;
};

// Names one started routine; an empty handle names none. Stopping a routine that already ended is a no-op.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : _id(id) {}

    std::uint64_t Id() const { return _id; }
    explicit operator bool() const { return _id != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    std::uint64_t _id = 0;
};

namespace RoutineDetail {

enum class WaitKind
{
    None,
    NextFrame,
    ScaledTime,
    RealTime,
    Until,
    EndOfFrame,
};

struct Wait
{
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()> condition;
};

// What a routine and the routines it awaits share: the innermost running frame and its current wait.
struct Chain
{
    std::coroutine_handle<> leaf;
    Wait wait;
    bool done = false;
    std::exception_ptr error;
};

} // namespace RoutineDetail

class [[nodiscard]] Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter
    {
        RoutineDetail::Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle handle) noexcept;
        void await_resume() const noexcept {}
    };

    struct NestedAwaiter
    {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
        ~NestedAwaiter();
        NestedAwaiter(Handle c) : child(c) {}
        NestedAwaiter(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(const NestedAwaiter&) = delete;
    };

    struct FinalAwaiter
    {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle handle) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type
    {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;

        WaitAwaiter await_transform(NextFrame) { return Wait(RoutineDetail::WaitKind::NextFrame); }
        WaitAwaiter await_transform(EndOfFrame) { return Wait(RoutineDetail::WaitKind::EndOfFrame); }
        WaitAwaiter await_transform(WaitSeconds w)
        {
            return Wait(RoutineDetail::WaitKind::ScaledTime, w.seconds);
        }
        WaitAwaiter await_transform(WaitRealSeconds w)
        {
            return Wait(RoutineDetail::WaitKind::RealTime, w.seconds);
        }
        WaitAwaiter await_transform(WaitUntil w)
        {
            return Wait(RoutineDetail::WaitKind::Until, 0.0, std::move(w.condition));
        }
        NestedAwaiter await_transform(Routine&& nested) { return NestedAwaiter(nested.Release()); }

        RoutineDetail::Chain* chain = nullptr;
        Handle parent;

    private:
        static WaitAwaiter Wait(RoutineDetail::WaitKind kind, double seconds = 0.0,
                                std::function<bool()> condition = {})
        {
            WaitAwaiter awaiter;
            awaiter.wait.kind = kind;
            awaiter.wait.seconds = seconds;
            awaiter.wait.condition = std::move(condition);
            return awaiter;
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Whether this object still holds a coroutine (false once moved from or started).
    bool IsValid() const { return static_cast<bool>(_handle); }

    // Takes the coroutine out; the caller owns its frame from then on.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    void Reset()
    {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }

    Handle _handle;
};

} // namespace Engine
