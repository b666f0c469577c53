/*
 * Runs coroutines on behalf of components. Start runs one at once up to its first wait, and Tick
 * resumes those whose wait is over. Routines that await one another share one record, whose
 * `current` moves inward on an await and back to the caller on a return. Stopping only sets a
 * flag; Tick erases the ended records.
 */
#include "engine/scene/routine.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace tallowin {
namespace {

// Frame times are floats: sixty sixtieths must still make a second.
constexpr double kTimeSlack = 1e-6;

}  // namespace

struct RunningRoutine {
    Routine outermost;
    Ref<Component> owner;
    // The innermost of the routines that await one another: the one to resume.
    Routine::Handle current;
    // Empty unless `current` stands at a Wait.
    std::function<bool()> waitIsOver;
    std::int64_t waitFrame = 0;
    bool ended = false;
};

void Routine::await_suspend(Handle caller) {
    handle.promise().running = caller.promise().running;
    handle.promise().caller = caller;
    // Nothing is resumed here: control falls back to the loop in Resume, which goes on with the
    // new `current`.
    handle.promise().running->current = handle;
}

void Wait::await_suspend(Routine::Handle waiting) {
    RunningRoutine& running = *waiting.promise().running;
    running.waitIsOver = std::move(isOver);
    // Tick passes over a wait begun in the same frame. NextFrame relies on this, as its condition
    // is always true.
    running.waitFrame = Time::Frame();
}

Wait NextFrame() {
    return Wait([] { return true; });
}

Wait Seconds(double seconds) {
    return Wait([end = Time::Now() + seconds - kTimeSlack] { return Time::Now() >= end; });
}

Wait RealSeconds(double seconds) {
    return Wait([end = Time::RealNow() + seconds - kTimeSlack] { return Time::RealNow() >= end; });
}

Wait Until(std::function<bool()> condition) {
    // Asked before the move, which leaves `condition` unfit to call.
    const bool holds = condition();
    return Wait(std::move(condition), holds);
}

bool RoutineHandle::IsRunning() const {
    const auto locked = running.lock();
    return locked && !locked->ended;
}

void RoutineHandle::Stop() {
    if (const auto locked = running.lock()) locked->ended = true;
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (!owner.Object().IsActive()) return {};
    const Routine::Handle handle = routine.handle;
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), owner, handle});
    handle.promise().running = running.get();
    // Listed before it first runs, so that a StopAll from inside the routine finds it.
    all.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

void Routines::StopAll(const Component& owner) {
    for (const auto& running : all) {
        if (running->owner.Get() == &owner) running->ended = true;
    }
}

void Routines::Tick() {
    // By index: a routine may start others. NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Refers to the record, not to the list's element: a routine started meanwhile may move
        // the elements, but the record stays put.
        RunningRoutine& running = *all[i];
        if (!running.owner || running.owner->IsDestroyPending()) running.ended = true;
        // The condition is outside code and may itself stop the routine, hence the second look at
        // `ended`.
        if (!running.ended && running.waitFrame != Time::Frame() && running.waitIsOver() && !running.ended) {
            Resume(running);
        }
    }
    // Erased only after the loop, since a routine may stop itself or others while it runs.
    std::erase_if(all, [](const auto& running) { return running->ended; });
}

// Runs into and out of awaited routines until one stands at a Wait or the outermost returns.
void Routines::Resume(RunningRoutine& running) {
    running.waitIsOver = nullptr;
    while (running.current && !running.waitIsOver) {
        const Routine::Handle resumed = running.current;
        resumed.resume();
        // Not done means it stands at a Wait or has awaited another routine; the loop's test tells
        // which.
        if (!resumed.done()) continue;
        running.current = resumed.promise().caller;
        // A failure ends the whole chain without resuming the callers, and leaves through Start or
        // Tick.
        if (resumed.promise().failure) {
            running.ended = true;
            std::rethrow_exception(resumed.promise().failure);
        }
    }
    if (!running.current) running.ended = true;
}

}  // namespace tallowin
