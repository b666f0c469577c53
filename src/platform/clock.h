// Where all time comes from. A window runs on the system's clock; tests and the playtest tool turn one by hand.
#pragma once

#include <chrono>

namespace tallowin {

using WallTime = std::chrono::system_clock::time_point;

class Clock {
public:
    virtual ~Clock() = default;

    // Never runs backwards; only differences mean anything.
    virtual std::chrono::nanoseconds Steady() const = 0;
    // The date and time, which the user may set forwards or back.
    virtual WallTime Wall() const = 0;
};

class SystemClock final : public Clock {
public:
    std::chrono::nanoseconds Steady() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
    WallTime Wall() const override { return std::chrono::system_clock::now(); }
};

class ManualClock final : public Clock {
public:
    static constexpr WallTime kDefaultStart = std::chrono::sys_days{std::chrono::year{2030} / 6 / 1};

    explicit ManualClock(WallTime start = kDefaultStart) : wall(start) {}

    std::chrono::nanoseconds Steady() const override { return steady; }
    WallTime Wall() const override { return wall; }

    void Advance(double seconds) {
        const auto step = std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
        steady += step;
        wall += step;
    }
    void SetWall(WallTime time) { wall = time; }

private:
    std::chrono::nanoseconds steady{};
    WallTime wall;
};

}  // namespace tallowin
