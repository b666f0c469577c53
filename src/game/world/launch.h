// What the game and the playtest tool share as programs: their common options, and how a failure ends them.
#pragma once

#include <functional>
#include <optional>

#include "engine/engine.h"

namespace CLI {
class App;
}

namespace tallowin {

struct LaunchOptions {
    // Empty leaves the choice to the program.
    std::filesystem::path dataFolder;
    IVec2 windowSize{1280, 720};
    std::string language;
    std::optional<std::uint64_t> seed;
};

// Adds --data-dir, --window, --language and --seed to the options that `app` has, and parses them all. Gives none when
// --help has been answered. Throws FatalError on a bad option.
std::optional<LaunchOptions> ParseCommandLine(CLI::App& app, int argc, const char* const* argv);

// Runs a program's body. Whatever it throws becomes one line on the console and a failing exit code.
int RunProgram(const char* name, const std::function<int()>& body);

}  // namespace tallowin
