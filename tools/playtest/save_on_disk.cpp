/*
 * Turns a save file's JSON into one flat map of records, picks the newest save of a folder, and
 * tells how two saves differ. ReadSaveFolder passes each file it finds through ReadSaveFile and
 * ranks the good ones by their save number. DifferencesBetween pairs the records of two maps by
 * path and hands each pair to Compare, which goes down into objects and arrays and adds its
 * findings to one shared list. Which slack applies depends on a value's name alone, so the name
 * lists at the top decide what counts as a difference.
 */
#include "playtest/save_on_disk.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "game/save/save_files.h"
#include "game/save/save_text.h"
#include "game/save/saved_list.h"
#include "platform/files.h"

namespace tallowin {
namespace {

// Names are appended to this directly, so it has to end in a slash.
constexpr const char* kPlayer = "PlayerData/Player/";
// What the game checks before it takes a file for a save.
constexpr const char* kRequiredValues[] = {"Dollars", "Premium", "Checkouts", "Experience", "StoreLevel", "DayNumber"};
// Written at every save or every start, whatever the progress; the time of day, which runs many times faster than a
// hire, among them.
constexpr const char* kStamps[] = {"SAVE_INFO", "SaveNumber", "LastCloseTime", "GameRuns", "DayTime"};
// Clocks that count the seconds of play, by their stored names.
constexpr const char* kRunningClocks[] = {"RemainHireTime", "remainingOrderTime", "BonusEndDate", "Timer"};
// What wears down while the game plays, by no more than a point a second, and never goes up by itself.
constexpr const char* kWearing[] = {"HorseCombingStat", "HorseCleanStat", "HorseShoeStat"};
// What a float loses on its way through the text.
constexpr double kRoundingSlack = 1e-3;
// Piled boxes settle a little under the physics whenever the game runs: metres and degrees.
constexpr double kSettlingDistance = 0.01;
constexpr double kSettlingAngle = 1;
constexpr const char* kSettlingPositions[] = {"Position"};
constexpr const char* kSettlingRotations[] = {"Rotation"};

// A value that is missing or not a number counts as 0, which callers cannot tell from a stored 0.
std::int64_t Count(const SavedRecords& save, std::string_view name) {
    const auto found = save.find(kPlayer + std::string(name));
    return found != save.end() && found->second.is_number() ? found->second.get<std::int64_t>() : 0;
}

template <std::size_t N>
bool IsIn(const char* const (&names)[N], std::string_view name) {
    return std::ranges::find(names, name) != std::end(names);
}

// How far two stored values of this name may lie apart and still be the same thing.
double SlackFor(std::string_view name, double secondsPlayed) {
    // The slack holds in both directions: after 30 seconds of play a clock may lie up to 30.001
    // away, whether it counts up or down.
    if (IsIn(kRunningClocks, name)) return kRoundingSlack + secondsPlayed;
    if (IsIn(kSettlingPositions, name)) return kSettlingDistance;
    return kRoundingSlack;
}

double Apart(std::string_view name, double first, double second) {
    const double apart = std::abs(first - second);
    return IsIn(kSettlingRotations, name) ? std::min(apart, 360 - std::fmod(apart, 360)) : apart;
}

// The path only labels what is reported, while the name chooses the rule. A branch that is
// satisfied, or has reported for itself, returns; whatever reaches the end is reported as changed.
void Compare(const std::string& path, std::string_view name, const Json& first, const Json& second,
             double secondsPlayed, std::vector<std::string>& differences) {
    if (first.is_number() && second.is_number() && IsIn(kWearing, name)) {
        const double wear = first.get<double>() - second.get<double>();
        // A rise makes the wear negative and is reported. With 60 seconds played, a fall from 80
        // to 30 passes and a fall from 80 to 10 does not.
        if (wear >= 0 && wear <= secondsPlayed) return;
    } else if (first.is_number() && second.is_number()) {
        const double slack = IsIn(kSettlingRotations, name) ? kSettlingAngle : SlackFor(name, secondsPlayed);
        if (Apart(name, first.get<double>(), second.get<double>()) <= slack) return;
    } else if (first.is_object() && second.is_object()) {
        // The members of a position or a rotation go by its name.
        const bool whole = IsIn(kSettlingPositions, name) || IsIn(kSettlingRotations, name);
        for (const auto& [key, value] : first.items()) {
            if (!second.contains(key)) {
                differences.push_back(fmt::format("{}/{} is gone", path, key));
            } else {
                // Without the parent's name, the x of a position would be looked up as plain "x"
                // and be held to the rounding slack.
                Compare(fmt::format("{}/{}", path, key), whole ? name : key, value, second[key], secondsPlayed,
                        differences);
            }
        }
        for (const auto& [key, value] : second.items()) {
            if (!first.contains(key)) differences.push_back(fmt::format("{}/{} is new", path, key));
        }
        // The members have been reported one by one; going on would report the whole object once
        // more.
        return;
    } else if (first.is_array() && second.is_array() && first.size() == second.size()) {
        // Elements go by the name of their array. Arrays of different lengths never get here, and
        // are reported whole.
        for (std::size_t i = 0; i < first.size(); ++i) {
            Compare(fmt::format("{}/{}", path, i), name, first[i], second[i], secondsPlayed, differences);
        }
        return;
    } else if (first == second) {
        return;
    }
    differences.push_back(fmt::format("{} was {} and is {}", path, DumpJson(first), DumpJson(second)));
}

// Ends in a prefix, so it matches every record whose name starts that way, where the overload
// below gives one full name.
std::string NameOf(const SavedItems& items) {
    return fmt::format("{}/{}/{}", items.entry.table, items.entry.entry, items.prefix);
}

template <class T>
std::string NameOf(const SavedValue<T>& value) {
    return fmt::format("{}/{}/{}", value.entry.table, value.entry.entry, value.name);
}

}  // namespace

std::vector<std::string> KeptRecords() {
    using namespace saved;
    return {
        NameOf(kCardboxList.items), NameOf(kShelfList.items), NameOf(kHorseItems), NameOf(kOrderList.items),
        NameOf(kServiceList.items), NameOf(kWarehouseItems),  NameOf(kDollars),    NameOf(kPremium),
        NameOf(kProductPrices),     NameOf(kLicenses),        NameOf(kStoreLevel), NameOf(kStoreEnlargements),
        NameOf(kHorseStableLevel),  NameOf(kJobList.items),
    };
}

std::optional<SavedRecords> ReadSaveFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file, kLargestSave);
    if (!text) return std::nullopt;
    const std::optional<Json> document = ParseJson(*text);
    // The key is checked first because indexing a const JSON object with a key that it lacks is
    // undefined.
    if (!document || !document->is_object() || !document->contains("tables")) return std::nullopt;
    const Json& tables = (*document)["tables"];
    if (!tables.is_object()) return std::nullopt;

    SavedRecords save;
    for (const auto& [tableName, table] : tables.items()) {
        if (!table.is_object()) return std::nullopt;
        for (const auto& [entryName, entry] : table.items()) {
            if (!entry.is_array()) return std::nullopt;
            for (const Json& pair : entry) {
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string()) return std::nullopt;
                // Under the table "PlayerData" and the entry "Player", the pair ["Dollars", 50]
                // becomes "PlayerData/Player/Dollars" with the value 50. If a name comes twice in
                // an entry, the last one stays.
                save[fmt::format("{}/{}/{}", tableName, entryName, pair[0].get<std::string>())] = pair[1];
            }
        }
    }
    for (const char* name : kRequiredValues) {
        if (!save.contains(kPlayer + std::string(name))) return std::nullopt;
    }
    return save;
}

SaveFolder ReadSaveFolder(const std::filesystem::path& folder) {
    SaveFolder found;
    // Below zero, so that a save whose number is missing and counts as 0 can still be chosen.
    std::int64_t newestNumber = -1;
    for (const std::string_view name : SaveFiles::saveNames) {
        const std::filesystem::path file = folder / name;
        // With an error code, exists does not throw; a file that cannot be looked up is passed
        // over as absent.
        std::error_code absent;
        if (!std::filesystem::exists(file, absent)) continue;
        std::optional<SavedRecords> save = ReadSaveFile(file);
        if (!save) {
            found.unreadable.emplace_back(name);
            continue;
        }
        const std::int64_t number = Count(*save, "SaveNumber");
        // On equal numbers the file that comes first in saveNames stays.
        if (number <= newestNumber) continue;
        newestNumber = number;
        found.newest = std::move(save);
    }
    return found;
}

Progress Progress::Of(const SavedRecords& save) {
    // The values are matched by position, so they must keep the order in which Progress declares
    // its fields.
    return {Count(save, "Checkouts"), Count(save, "Experience"), Count(save, "GameRuns"), Count(save, "DayNumber")};
}

bool Progress::AtLeast(const Progress& other) const {
    // A gain in one count does not make up for a loss in another: 12 checkouts on day 3 are not at
    // least 10 checkouts on day 4.
    return checkouts >= other.checkouts && experience >= other.experience && gameRuns >= other.gameRuns &&
           dayNumber >= other.dayNumber;
}

Json Progress::ToJson() const {
    return {{"checkouts", checkouts}, {"experience", experience}, {"game_runs", gameRuns}, {"day", dayNumber}};
}

std::vector<std::string> DifferencesBetween(const SavedRecords& first, const SavedRecords& second,
                                            double secondsPlayed) {
    const auto isStamp = [](const std::string& path) {
        // The whole path has to match, so a "DayTime" stored in another table is still compared.
        return std::ranges::any_of(kStamps, [&](const char* stamp) { return path == kPlayer + std::string(stamp); });
    };
    std::vector<std::string> differences;
    for (const auto& [path, value] : first) {
        if (isStamp(path)) continue;
        const auto other = second.find(path);
        if (other == second.end()) {
            differences.push_back(path + " is gone");
        } else {
            const std::string name = path.substr(path.rfind('/') + 1);
            Compare(path, name, value, other->second, secondsPlayed, differences);
        }
    }
    // The first pass has dealt with all records that both saves share; this one finds only those
    // that the second save adds.
    for (const auto& [path, value] : second) {
        if (!isStamp(path) && !first.contains(path)) differences.push_back(path + " is new");
    }
    return differences;
}

}  // namespace tallowin
