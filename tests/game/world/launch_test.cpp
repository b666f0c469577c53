/*
 * Starts the built programs through a shell and checks how they fail when given a bad command
 * line, environment or asset. Each test gets a private copy of the programs and assets, so
 * damaging a file leaves the shipped ones alone. Both tests pass their commands to one helper,
 * which judges exit status and output together.
 */
#include <sys/wait.h>

#include <fstream>

#include "platform/files.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Runs the real programs, from a folder with assets of its own that a test may break.
class LaunchTest : public testing::Test {
protected:
    LaunchTest() {
        for (const char* program : {"tallowin", "playtest"}) fs::copy(ExecutableFolder() / program, folder.Path());
        // canonical resolves links in the path, so the copy starts from the real asset folder.
        fs::copy(fs::canonical(ShippedAssets()), assets, fs::copy_options::recursive);
    }

    void ExpectOneLineAndFailure(const std::string& command, const std::string& complaint) {
        // Both output streams go to one file, which the shell empties for each command, so earlier
        // complaints are not counted.
        const std::string line =
            fmt::format("cd '{}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && {} >output 2>&1",
                        folder.Path().string(), command);
        // system returns a wait status, not an exit code; WIFEXITED tells a normal exit from death
        // by signal, which must not pass as a clean failure.
        const int status = std::system(line.c_str());
        const std::string output = ReadFile(folder.Path() / "output").value_or("");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << command << ": " << status;
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << command << ": " << output;
        EXPECT_THAT(output, HasSubstr(complaint)) << command;
    }

    TempFolder folder;
    // Built from folder, so it must stay declared after it.
    fs::path assets = folder.Path() / "assets";
};

TEST_F(LaunchTest, ABadStartEndsInOneClearLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"./tallowin --frobnicate", "--frobnicate"},
        {"./tallowin --window 1280", "--window"},
        {"./tallowin --window 0x-5", "--window"},
        {"./tallowin --seed -1", "--seed"},
        {"./tallowin --data-dir /proc/nowhere", "/proc/nowhere"},
        {"XDG_RUNTIME_DIR=. ./tallowin --data-dir data", "display"},
        {"./playtest monkey --language tlh", "tlh"},
        {"./playtest waltz", "waltz"},
        // The driver keeps some memory after refusing a context, which is not ours to report.
        {"ASAN_OPTIONS=detect_leaks=0 MESA_GLES_VERSION_OVERRIDE=2.0 ./playtest gallery", "OpenGL ES 3"},
    };
    for (const auto& [command, complaint] : cases) ExpectOneLineAndFailure(command, complaint);
}

TEST_F(LaunchTest, AMissingOrMalformedAssetIsNamed) {
    for (const char* name : {"models/store.glb", "data/player.json", "strings/en.json", "sounds/ui_click.ogg"}) {
        const fs::path asset = assets / name;
        fs::remove(asset);
        ExpectOneLineAndFailure("./playtest monkey --minutes 0.01", name);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the program starts.
        std::ofstream(asset) << "{ garbage";
        ExpectOneLineAndFailure("./playtest monkey --minutes 0.01", name);
        // fs::copy without an overwrite option refuses an existing target, so the garbage goes
        // first; restoring the asset leaves just one broken per round.
        fs::remove(asset);
        fs::copy(ShippedAssets() / name, asset);
    }
}

}  // namespace
}  // namespace tallowin
