// The four save files in the data folder. They are written in rotation, so that a damaged one has older ones behind it.
// The preferences hold the index of the last one written, but may be lost or lag behind: each file's own save number
// has the last word on which is the newest.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/records/record_database.h"

namespace tallowin {

class SaveFiles {
public:
    static constexpr std::array<std::string_view, 4> saveNames{"save", "save_1", "save_2", "save_3"};
    static constexpr std::string_view kLastIndexKey = "DataSaver.LastSaveIndexKey";

    static bool AnyExists();
    static void RemoveAll();

    // None when no file is valid. Call it before any write, which goes on from what it finds.
    std::optional<RecordDatabase> LoadNewest();

    // Both stamp the database with its save number and say whether the file was written. If not, every file is as it
    // was, but for the one that WriteNext was writing, which may be cut short: it goes over the oldest of the files in
    // place, since the newest stays whole beside it.
    bool WriteFirst(RecordDatabase& data) { return Write(0, data, /*inPlace=*/false); }
    bool WriteNext(RecordDatabase& data) { return Write((lastIndex + 1) % kCount, data, /*inPlace=*/true); }

private:
    static constexpr int kCount = static_cast<int>(saveNames.size());

    bool Write(int index, RecordDatabase& data, bool inPlace);

    int lastIndex = 0;
    std::int64_t lastSaveNumber = 0;
};

}  // namespace tallowin
