// Where each single value of the player's progress lies in the database, with its type and its limits. The stored
// names are those of every existing save, spelling included.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/records/record_database.h"
#include "game/core/game_time_span.h"
#include "game/save/player_records.h"

namespace tallowin {

template <class T>
struct SavedValue {
    EntryKey entry;
    std::string_view name;
    Limits limits;

    std::shared_ptr<T> Find(RecordDatabase& data) const { return data.Find<T>(entry, name, limits); }

    // The type's default when there is no such value.
    T Get(RecordDatabase& data) const {
        const std::shared_ptr<T> stored = Find(data);
        return stored ? *stored : T{};
    }

    // The stored object, which is added if need be.
    T& Edit(RecordDatabase& data) const {
        if (!Find(data)) data.Set(entry, name, T{});
        return *Find(data);
    }

    // For numbers: stops at the limits, and ignores a result that is no number, which would spoil every later save.
    void Store(RecordDatabase& data, double number) const {
        if (std::isfinite(number)) Edit(data) = static_cast<T>(std::clamp(number, limits.lowest, limits.highest));
    }
    void Add(RecordDatabase& data, double amount) const { Store(data, static_cast<double>(Get(data)) + amount); }
};

namespace saved {

inline constexpr EntryKey kPlayer{"PlayerData", "Player"};
inline constexpr EntryKey kOrders{"Orders", "Orders"};
inline constexpr EntryKey kJobs{"Jobs", "Jobs"};

inline constexpr Limits kSignedCount{-save_limits::kLargestCount, save_limits::kLargestCount};

// A database without one of these is no save.
inline constexpr SavedValue<float> kDollars{kPlayer, "Dollars", save_limits::kDollars};
inline constexpr SavedValue<int> kPremium{kPlayer, "Premium", kSignedCount};
inline constexpr SavedValue<int> kCheckouts{kPlayer, "Checkouts", save_limits::kCount};
inline constexpr SavedValue<int> kExperience{kPlayer, "Experience", save_limits::kCount};
inline constexpr SavedValue<int> kStoreLevel{kPlayer, "StoreLevel", save_limits::kRank};
inline constexpr SavedValue<int> kDayNumber{kPlayer, "DayNumber", {0, GameTimeSpan::kLastDay}};

// These come from the initial database when a save lacks them.
inline constexpr SavedValue<float> kDayTime{kPlayer, "DayTime", {0, GameTimeSpan::kSecondsPerDay}};
inline constexpr SavedValue<int> kTutorialStep{kPlayer, "TutorialStep", save_limits::kRank};
inline constexpr SavedValue<int> kGameRuns{kPlayer, "GameRuns", save_limits::kCount};
inline constexpr SavedValue<int> kReviewAsks{kPlayer, "ReviewAsks", save_limits::kCount};
inline constexpr SavedValue<int> kStoreEnlargements{kPlayer, "StoreEnlargments", save_limits::kRank};
inline constexpr SavedValue<std::vector<int>> kLicenses{kPlayer, "Licenses"};
inline constexpr SavedValue<bool> kShopOpened{kPlayer, "ShopOpened"};
inline constexpr SavedValue<std::map<std::string, std::string>> kProductPrices{kPlayer, "ProductPrices"};
inline constexpr SavedValue<SettingsDatabox> kSettings{kPlayer, "Settings"};
inline constexpr SavedValue<int> kDoneOrders{kOrders, "DoneOrders", save_limits::kCount};

// These read as their type's default when a save lacks them.
inline constexpr SavedValue<std::string> kLastCloseTime{kPlayer, "LastCloseTime"};
inline constexpr SavedValue<int> kHorseStableLevel{kPlayer, "HorseStableLevel", save_limits::kRank};
inline constexpr SavedValue<int> kConversionValue{kPlayer, "ConversionV", kSignedCount};
inline constexpr SavedValue<SaveInfoDatabox> kSaveInfo{kPlayer, "SAVE_INFO"};
inline constexpr SavedValue<IncomeBonusDatabox> kIncomeBonus{kPlayer, "INCOME_BONUS"};
inline constexpr SavedValue<QuestDatabox> kQuests{kPlayer, "QUESTS"};
inline constexpr SavedValue<int> kJobsCompleted{kJobs, "JobsCompletedNumber", save_limits::kCount};
// Counts this device's saves, so that its files tell their own order.
inline constexpr SavedValue<std::int64_t> kSaveNumber{kPlayer, "SaveNumber", {0, 1e15}};

}  // namespace saved
}  // namespace tallowin
