// The game in a window.
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <random>

#include "engine/scene/screen.h"
#include "game/world/application.h"
#include "game/world/launch.h"
#include "platform/files.h"
#include "platform/system_language.h"
#include "platform/window.h"

namespace tallowin {
namespace {

void Play(const LaunchOptions& options) {
    const std::filesystem::path dataFolder = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
    // Throws when the folder cannot be written to, so that the program ends before a window opens.
    PrepareDataFolder(dataFolder);

    const SystemClock clock;
    Window window("Tallowin", options.windowSize.x, options.windowSize.y);
    // The clock and the window are declared before the game that uses them, and so are destroyed
    // after it. The screen size is what the window reports, not what the options asked for.
    Application game({
        .clock = clock,
        .events = window,
        .assetFolder = ExecutableFolder() / "assets",
        .dataFolder = dataFolder,
        .screenSize = {window.Size().width, window.Size().height},
        .seed = options.seed.value_or(std::random_device{}()),
        .language = options.language,
        .systemLanguage = SystemLanguage(),
        .systemCountry = SystemCountry(),
        .audible = true,
    });

    // A step comes before the first drawing and before each check for quitting, so no frame is
    // drawn once a step has asked to quit.
    for (game.Step(); !game.QuitRequested(); game.Step()) {
        if (window.NeedsDrawing()) {
            game.Draw();
            window.Swap();
        }
        // Runs even when nothing was drawn, and reads the frame rate afresh, so a change takes
        // effect on the next wait.
        window.WaitForNextFrame(Screen::Get().targetFrameRate);
    }
}

}  // namespace
}  // namespace tallowin

int main(int argc, char** argv) {
    return tallowin::RunProgram("tallowin", [&] {
        CLI::App app("Tallowin: run a country store, with a stable and a workshop beside it.", "tallowin");
        // No options means that the help was printed, which counts as success.
        if (const auto options = tallowin::ParseCommandLine(app, argc, argv)) tallowin::Play(*options);
        return EXIT_SUCCESS;
    });
}
