// Checks that run the game in child processes and do their worst to it: kill it while it plays, or start it on spoilt
// files. Each adds its figures to the report and says whether all went well. They start no game of their own.
#pragma once

#include <fmt/format.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/json.h"

namespace tallowin {

struct EnduranceSetup {
    // Where the game's data folder lies, and whatever else the check keeps.
    std::filesystem::path folder;
    std::uint64_t seed = 1;
    int count = 10;
};

// What went wrong, said as it happens and the first few kept for the report.
class Failures {
public:
    // Always false, for a caller that gives up there.
    bool Add(std::string what) {
        fmt::print(stderr, "playtest: {}\n", what);
        if (shown.size() < kShown) shown.push_back(std::move(what));
        ++count;
        return false;
    }
    bool None() const { return count == 0; }
    void Report(Json& report) const {
        report["failures"] = count;
        if (!shown.empty()) report["first_failures"] = shown;
    }

private:
    static constexpr std::size_t kShown = 20;
    std::vector<std::string> shown;
    int count = 0;
};

// Plays from the busy shop and kills the game with SIGKILL `count` times at random moments. After each kill the data
// folder must load, with no less progress than the last save that was completed before it.
bool PlayKills(const EnduranceSetup& setup, Json& report);

// Starts the game `count` times, each on a copy of a played data folder in which one save file, the preferences or the
// content cache has been spoilt, and lets the monkey play a minute. None may crash, hang or stop on an exception.
bool PlayMutations(const EnduranceSetup& setup, Json& report);

}  // namespace tallowin
