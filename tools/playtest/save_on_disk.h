// A data folder's save files as they lie on the disk, read apart from any game: for the checks that quit, kill or spoil
// the game and then look at what it left behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/json.h"

namespace tallowin {

// Every value of one save, by "table/entry/name".
using SavedRecords = std::map<std::string, Json>;

// What a quit and a load must give back as it was, each the start of the names of its records. A feature that saves
// records of its own adds them here, and to BusyShopSave, so that the round trip covers them.
std::vector<std::string> KeptRecords();

// None when the file is missing or holds no save database with the values that every save has.
std::optional<SavedRecords> ReadSaveFile(const std::filesystem::path& file);

struct SaveFolder {
    // The save that a start would load: the sound file with the highest save number.
    std::optional<SavedRecords> newest;
    // The files that are there but could not be read.
    std::vector<std::string> unreadable;
};
SaveFolder ReadSaveFolder(const std::filesystem::path& folder);

// The counts that only ever grow in a game: what no crash may take back.
struct Progress {
    std::int64_t checkouts = 0;
    std::int64_t experience = 0;
    std::int64_t gameRuns = 0;
    std::int64_t dayNumber = 0;

    static Progress Of(const SavedRecords& save);
    bool AtLeast(const Progress& other) const;
    Json ToJson() const;
};

// Where a second save differs from the first, one line to a difference. Time stamps and the count of starts are left
// out, and so is the time of day. What changes by itself while the game plays may have moved as far as `secondsPlayed`
// allows: the clocks of a hire and of an order, and the horses' care. Piled boxes may have settled by a few
// millimetres.
std::vector<std::string> DifferencesBetween(const SavedRecords& first, const SavedRecords& second,
                                            double secondsPlayed);

}  // namespace tallowin
