// The records among the player's single values. The names of members are their stored names.
#pragma once

#include <string>
#include <string_view>

#include "game/save/save_limits.h"

namespace tallowin {

// Decides whether the local or the cloud copy is the newer.
struct SaveInfoDatabox {
    static constexpr std::string_view kRecordName = "SaveInfoDatabox";

    // The earliest date, so that a record that was never stamped does not pass for the newer copy.
    WallTime SaveTime = kMinimumDate;
    std::string UserId;

    // The texts are the names under which the save keeps the values, so changing one would cut
    // existing saves off from theirs. The C++ member beside it does not affect the stored name.
    void Members(auto& member) {
        member("SaveTime", SaveTime);
        member("UserId", UserId);
    }
};

struct SettingsDatabox {
    static constexpr std::string_view kRecordName = "SettingsDatabox";

    // The flags say what is off, so the default of false leaves music and sound on.
    bool MusicOff = false;
    bool SfxOff = false;
    bool DoubleJoystick = false;
    bool LowerResolution = false;
    float RotationSensitivity = 1;

    void Members(auto& member) {
        member("MusicOff", MusicOff);
        member("SfxOff", SfxOff);
        member("DoubleJoystick", DoubleJoystick);
        member("LowerResolution", LowerResolution);
        // The range includes both ends, and the default of 1 lies within it.
        member("RotationSensitivity", RotationSensitivity, Limits{0, 10});
    }
};

struct IncomeBonusDatabox {
    static constexpr std::string_view kRecordName = "IncomeBonusDatabox";

    // With this default a bonus that was never granted has already ended, and its percentage of 0
    // would add nothing either.
    WallTime BonusEndDate = kMinimumDate;
    float BonusPercentage = 0;

    void Members(auto& member) {
        member("BonusEndDate", BonusEndDate);
        member("BonusPercentage", BonusPercentage, Limits{0, 1000});
    }
};

struct QuestDatabox {
    static constexpr std::string_view kRecordName = "QuestDatabox";

    std::string ActiveQuestId;
    float QuestProgress = 0;
    std::string LastCompletedQuestId;

    void Members(auto& member) {
        member("ActiveQuestId", ActiveQuestId);
        // Progress is a float, so it can hold fractions, though it shares the limits of whole
        // counts.
        member("QuestProgress", QuestProgress, save_limits::kCount);
        member("LastCompletedQuestId", LastCompletedQuestId);
    }
};

}  // namespace tallowin
