// Routines are coroutines that a component runs across frames:
//
//     Routine Door::CloseLater(float delay) {
//         co_await Seconds(delay);
//         co_await Tween::LocalRotate(*this, Vec3{}, kSwingTime);
//     }
//     StartRoutine(CloseLater(2));
//
// One runs to its first wait inside StartRoutine, and stops when its object is deactivated or its component is
// destroyed. Awaiting another routine runs that one to its end.
//
// Pass arguments by value and never make a capturing lambda a coroutine: both would dangle at the first wait. Within a
// co_await expression, capture only pointers, Refs and numbers: g++ 12 destroys other captures twice.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"
#include "platform/service.h"

namespace tallowin {

class Component;
struct RunningRoutine;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* running = nullptr;
        Handle caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle caller);
    void await_resume() const {}

private:
    friend class Routines;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

// What a routine waits for: a condition, tested once a frame from the next frame on.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver, bool overAlready = false)
        : isOver(std::move(isOver)), overAlready(overAlready) {}

    bool await_ready() const { return overAlready; }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const {}

private:
    std::function<bool()> isOver;
    bool overAlready;
};

Wait NextFrame();
// Scaled game time.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
// Goes on at once when the condition already holds.
Wait Until(std::function<bool()> condition);

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;
    // Safe at any time, also from inside the routine, which then ends at its next wait.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> running;
};

// Owns every running routine and resumes them in the order they were started.
class Routines : public Service<Routines> {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void Tick();

private:
    static void Resume(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> all;
};

}  // namespace tallowin
