/*
 * Kills child processes that play on one shared data folder, and checks after each kill that the
 * saves still hold the progress made. Run prepares the folder with a first start; then KillOne
 * reads the saves just before and just after a kill, and Resume starts the game once more to see
 * that it takes up what was written. The progress that one resume leaves is the floor for the next
 * kill, so the order of the kills matters. All the children write to one output file, whose last
 * line Resume reads as the report.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/scene/random.h"
#include "platform/files.h"
#include "playtest/child_process.h"
#include "playtest/endurance.h"
#include "playtest/save_on_disk.h"

namespace tallowin {
namespace {

// Long enough for the game to start, play and save several times over, short enough for many kills.
constexpr float kShortestLife = 0.2f;
constexpr float kLongestLife = 6;
// Every so many kills it is the game itself, in its own window with nobody at it, that dies.
constexpr int kGameEvery = 4;
// Far longer than the longest life above, so a monkey that is gone before its kill ended too
// early, which counts as a failure.
constexpr double kMonkeyMinutes = 1e6;
constexpr double kLongestStart = 120;

class Killer {
public:
    explicit Killer(const EnduranceSetup& setup)
        : setup(setup), dataFolder(setup.folder / "data"), output(setup.folder / "output.txt"), random(setup.seed) {}

    bool Run(Json& report) {
        std::filesystem::create_directories(dataFolder);
        // A player's first start, through the age question and the consent, with the busy shop's save.
        if (!RunToEnd({ProgramBeside("playtest"), "first-run", "--from", "busy", "--data-dir", dataFolder.string()})) {
            return failures.Add("the first start did not come through");
        }
        std::map<std::string, int> kills;
        for (int kill = 0; kill < setup.count; ++kill) {
            // With a count of 10, kills 3 and 7 take the game and the other eight take the monkey.
            const bool game = kill % kGameEvery == kGameEvery - 1;
            KillOne(game, kill);
            ++kills[game ? "game" : "monkey"];
        }
        report["kills"] = kills;
        report["progress"] = last.ToJson();
        report["saves_written"] = savesWritten;
        failures.Report(report);
        return failures.None();
    }

private:
    void KillOne(bool game, int kill) {
        // Gives every kill its own seed: from seed 1, kill 7 plays on 1007.
        const std::string seed = std::to_string(setup.seed * 1000 + static_cast<std::uint64_t>(kill));
        const std::vector<std::string> arguments =
            game
                ? std::vector<std::string>{ProgramBeside("tallowin"), "--data-dir", dataFolder.string(), "--seed", seed}
                : std::vector<std::string>{
                      ProgramBeside("playtest"), "monkey", "--minutes", fmt::format("{}", kMonkeyMinutes), "--data-dir",
                      dataFolder.string(),       "--seed", seed};
        const std::int64_t numberBefore = NewestSaveNumber();
        ChildProcess child(arguments, output, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
        // Wait gives a status only if the child ended within its time, so even a status of 0 is a
        // failure here.
        if (child.Wait(random.Range(kShortestLife, kLongestLife))) {
            failures.Add(fmt::format("kill {}: the {} ended before it was killed", kill, game ? "game" : "monkey"));
            return;
        }
        // Whatever this finds was written in full before the kill.
        const SaveFolder before = ReadSaveFolder(dataFolder);
        // The child plays on between the first reading and this line, so the second reading may
        // hold more than the first but must not hold less.
        child.Kill();
        const SaveFolder after = ReadSaveFolder(dataFolder);
        savesWritten += NewestSaveNumber() - numberBefore;

        if (!after.unreadable.empty())
            failures.Add(fmt::format("kill {}: {} cannot be read", kill, after.unreadable.front()));
        if (!after.newest) {
            failures.Add(fmt::format("kill {}: no save is left", kill));
            return;
        }
        const Progress written = Progress::Of(*after.newest);
        if (before.newest && !written.AtLeast(Progress::Of(*before.newest))) {
            failures.Add(fmt::format("kill {}: the saves went back from {} to {}", kill,
                                     DumpJson(Progress::Of(*before.newest).ToJson()), DumpJson(written.ToJson())));
        }
        // The reading before the kill cannot show a loss that this child had already saved by
        // then. Comparing with what the previous resume left does.
        if (!written.AtLeast(last)) {
            failures.Add(fmt::format("kill {}: {} is less than the {} before", kill, DumpJson(written.ToJson()),
                                     DumpJson(last.ToJson())));
        }
        Resume(kill, written);
    }

    // The next start must find all of it.
    void Resume(int kill, const Progress& written) {
        if (!RunToEnd({ProgramBeside("playtest"), "resume", "--data-dir", dataFolder.string()})) {
            failures.Add(fmt::format("kill {}: the next start failed: {}", kill, LastLine(output)));
            return;
        }
        const std::optional<Json> resumed = ParseJson(LastLine(output));
        const SaveFolder folder = ReadSaveFolder(dataFolder);
        if (!resumed || !folder.newest) {
            failures.Add(fmt::format("kill {}: the next start left no report or no save", kill));
            return;
        }
        const Progress loaded = Progress::Of(*folder.newest);
        // The progress must be in the save on disk and also in the numbers that the resumed game
        // itself reported.
        if (!loaded.AtLeast(written) || (*resumed)["checkouts"].get<std::int64_t>() < written.checkouts ||
            (*resumed)["day"].get<std::int64_t>() < written.dayNumber) {
            failures.Add(fmt::format("kill {}: the next start has {} of the {} written", kill,
                                     DumpJson(loaded.ToJson()), DumpJson(written.ToJson())));
        }
        // Taken over even after a failure, so that one loss is not reported again at each later
        // kill.
        last = loaded;
    }

    bool RunToEnd(const std::vector<std::string>& arguments) {
        ChildProcess child(arguments, output, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
        const std::optional<int> status = child.Wait(kLongestStart);
        // After a timeout there is no status, and an empty optional does not equal 0, so that is a
        // failure too.
        return status == 0;
    }

    std::int64_t NewestSaveNumber() const {
        const SaveFolder folder = ReadSaveFolder(dataFolder);
        // The whole path is one flat key, not a walk through nested objects. Without a save or a
        // number the count starts from 0.
        if (!folder.newest || !folder.newest->contains("PlayerData/Player/SaveNumber")) return 0;
        return folder.newest->at("PlayerData/Player/SaveNumber").get<std::int64_t>();
    }

    const EnduranceSetup& setup;
    std::filesystem::path dataFolder;
    std::filesystem::path output;
    RandomStream random;
    Progress last;
    std::int64_t savesWritten = 0;
    Failures failures;
};

}  // namespace

bool PlayKills(const EnduranceSetup& setup, Json& report) {
    Killer killer(setup);
    return killer.Run(report);
}

}  // namespace tallowin
