// The record of a horse in its stall. The names of members are their stored names.
#pragma once

#include <string_view>

#include "game/save/save_limits.h"

namespace tallowin {

struct HorseDatabox {
    static constexpr std::string_view kRecordName = "HorseDatabox";
    static constexpr int MinStat = 0;
    static constexpr int MaxStat = 100;
    static constexpr int kStallCount = 8;

    // The horse's preset id.
    int HorseTypeId = 0;
    int HorseStallId = 0;
    int HorseCombingStat = MaxStat;
    int HorseCleanStat = MaxStat;
    int HorseShoeStat = MaxStat;
    float RemainHireTime = 0;

    void Members(auto& member) {
        constexpr Limits kStat{MinStat, MaxStat};
        member("HorseTypeId", HorseTypeId, save_limits::kId);
        member("HorseStallId", HorseStallId);
        member("HorseCombingStat", HorseCombingStat, kStat);
        member("HorseCleanStat", HorseCleanStat, kStat);
        member("HorseShoeStat", HorseShoeStat, kStat);
        member("RemainHireTime", RemainHireTime, save_limits::kTimer);
    }
};

}  // namespace tallowin
