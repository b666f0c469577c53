/*
 * Runs the game one frame at a time on a clock that moves only when the session advances it, so a
 * wait costs stepped frames, not real seconds. Waiting and quitting both come down to Step, and a
 * condition that stays false ends in Stuck. Restarts and scratch games keep one order: Quit,
 * change the folder or the clock, then Start. Frame and error counts belong to the session, so
 * they run on from one game to the next.
 */
#include "playtest/session.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/render/renderer.h"
#include "game/save/save_files.h"
#include "platform/fatal_error.h"
#include "platform/files.h"

namespace tallowin {
namespace {

// What a start without a content server says, which is no fault of the game's.
constexpr std::string_view kUnreachableServerLines[] = {
    "error occurred while downloading: ",
    "Failed while downloading file",
    "couldn't download any config.",
    "plumix plugin is not initialized!",
};

bool IsCountedError(LogLevel level, std::string_view line) {
    const auto says = [line](std::string_view words) { return line.find(words) != std::string_view::npos; };
    return level == LogLevel::Error && std::ranges::none_of(kUnreachableServerLines, says);
}

}  // namespace

bool Session::HasSave(const std::filesystem::path& folder) {
    return std::ranges::any_of(SaveFiles::saveNames, [&folder](auto name) { return exists(folder / name); });
}

Session::Session(LaunchOptions options) : options(std::move(options)) {
    PrepareDataFolder(DataFolder());
    // Must come before Start, as the game may write a save into the folder once it runs.
    foundSave = HasSave(DataFolder());
    Start();
}

// The run's number goes into the upper half of the seed: with seed 1 the first run gets 1 and the
// second 4294967297.
void Session::Start() {
    game = std::make_unique<Application>(EngineSetup{
        .clock = clock,
        .events = events,
        .assetFolder = ExecutableFolder() / "assets",
        .dataFolder = DataFolder(),
        .screenSize = options.windowSize,
        // Or every run would meet the same shoppers in the same order.
        .seed = Seed() + (starts++ << 32),
        .language = options.language,
        .logListener = [this](LogLevel level, std::string_view line) { errors += IsCountedError(level, line); },
    });
    Step();
}

void Session::Step() {
    clock.Advance(kFrameTime);
    const auto start = std::chrono::steady_clock::now();
    game->Step();
    if (stepTimes) {
        stepTimes->push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    ++frames;
}

// Rounds to whole frames: 0.4 seconds makes 24 steps, while 0.005 makes none.
void Session::Wait(double seconds) {
    for (long left = std::lround(seconds / kFrameTime); left > 0; --left) Step();
}

// The condition is tested before each step, so one that already holds costs no frame. The deadline
// counts stepped time, and a slow machine does not bring it closer.
void Session::WaitUntil(std::string_view awaited, const std::function<bool()>& condition, double timeout) {
    const double deadline = Elapsed() + timeout;
    while (!condition()) {
        if (Elapsed() > deadline) throw Stuck(awaited);
        Step();
    }
}

void Session::Quit() {
    if (!game) return;
    Send(QuitEvent{});
    WaitUntil("the game to quit", [this] { return game->QuitRequested(); });
    game.reset();
}

void Session::Restart(double secondsAway) {
    Quit();
    clock.Advance(secondsAway);
    Start();
}

void Session::RestartInCountry(std::string_view countryCode) {
    const std::filesystem::path file = DataFolder() / "settings.json";
    if (!WriteFileAtomically(file, fmt::format(R"({{"country": "{}"}})", countryCode))) {
        throw FatalError("cannot write {}", file.string());
    }
    Restart();
}

void Session::StartScratchGame() {
    Quit();
    // With a second scratch game in a row, the folder in use is the first one's, which must not
    // replace the one to return to.
    if (!scratch) keptFolder = options.dataFolder;
    options.dataFolder = scratch.emplace().Path();
    // It plays the same whatever was played before it.
    starts = 0;
    foundSave = false;
    Start();
}

void Session::EndScratchGame() {
    if (!scratch) return;
    Quit();
    options.dataFolder = keptFolder;
    scratch.reset();
    foundSave = HasSave(DataFolder());
    Start();
}

void Session::Resize(IVec2 size) {
    options.windowSize = size;
    Send(ResizeEvent{size.x, size.y});
    Step();
}

void Session::NeedContext() {
    if (!context) context.emplace(options.windowSize.x, options.windowSize.y);
}

void Session::Draw() {
    NeedContext();
    game->Draw();
    Renderer::Get().Finish();
}

Bitmap Session::Capture() {
    NeedContext();
    return game->Capture();
}

}  // namespace tallowin
