// The shipped game on a clock turned by hand, as the playtest tool and the tests run it. The only way in is the host's
// events, the same that a window makes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "game/world/application.h"
#include "game/world/launch.h"
#include "platform/offscreen_context.h"
#include "playtest/temp_folder.h"

namespace tallowin {

// A scenario waited in vain; the message says for what.
class Stuck : public std::runtime_error {
public:
    explicit Stuck(std::string_view awaited) : std::runtime_error(fmt::format("stuck waiting for {}", awaited)) {}
};

class Session {
public:
    static constexpr double kFrameTime = 1.0 / 60;

    static bool HasSave(const std::filesystem::path& folder);

    // Starts the game and runs its first frame.
    explicit Session(LaunchOptions options);

    std::uint64_t Seed() const { return options.seed.value_or(1); }
    const std::filesystem::path& DataFolder() const { return options.dataFolder; }
    bool IsRunning() const { return game != nullptr; }
    // Whether the data folder came with a save, rather than getting its first in this session.
    bool FoundSave() const { return foundSave; }
    // Error lines in the log, over all runs, but for those about an unreachable content server.
    int Errors() const { return errors; }
    // Seconds of frames stepped, over all runs.
    double Elapsed() const { return static_cast<double>(frames) * kFrameTime; }

    void Send(HostEvent event) { events.Push(event); }
    void Step();
    void Wait(double seconds);
    // Throws Stuck when the time runs out.
    void WaitUntil(std::string_view awaited, const std::function<bool()>& condition, double timeout = 10);

    // Closes the window.
    void Quit();
    // Ends the game without a word to it, as a crash would.
    void Kill() { game.reset(); }
    // Quits if need be, lets the wall clock run, and starts again on the same data folder.
    void Restart(double secondsAway = 0);
    // Restarts with a settings.json in the data folder that names this country, and nothing else.
    void RestartInCountry(std::string_view countryCode);
    // Quits, and starts a new game in a data folder that is not kept.
    void StartScratchGame();
    // Quits the scratch game, and starts again on the data folder that it stood in for. Outside one, does nothing.
    void EndScratchGame();
    void Resize(IVec2 size);

    // Draws the present frame and waits until the picture is complete.
    void Draw();
    Bitmap Capture();

    // While set, the time that each frame's step takes, in milliseconds, is added to it.
    std::vector<double>* stepTimes = nullptr;
    // While set, getting into the game ends by letting the day run on to nightfall, so that what follows is played by
    // lamplight.
    bool playsAtNight = false;

private:
    void Start();
    void NeedContext();

    LaunchOptions options;
    std::optional<TempFolder> scratch;
    std::filesystem::path keptFolder;
    ManualClock clock;
    QueuedEvents events;
    // Before the game, which frees its textures as it ends.
    std::optional<OffscreenContext> context;
    std::unique_ptr<Application> game;
    std::int64_t frames = 0;
    std::uint64_t starts = 0;
    int errors = 0;
    bool foundSave = false;
};

}  // namespace tallowin
