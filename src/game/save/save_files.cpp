#include "game/save/save_files.h"

#include <algorithm>
#include <system_error>

#include "game/save/save_text.h"
#include "game/save/saved_values.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace tallowin {
namespace {

std::filesystem::path PathOf(std::string_view saveName) {
    return Folders::Get().data / saveName;
}

std::optional<RecordDatabase> Load(std::string_view saveName) {
    const std::optional<std::string> text = ReadFile(PathOf(saveName), kLargestSave);
    return text ? ReadSaveText(*text, saveName) : std::nullopt;
}

}  // namespace

bool SaveFiles::AnyExists() {
    std::error_code absent;
    return std::ranges::any_of(saveNames, [&](auto name) { return std::filesystem::exists(PathOf(name), absent); });
}

void SaveFiles::RemoveAll() {
    for (const std::string_view name : saveNames) {
        if (!RemoveFile(PathOf(name))) Log::Warning("Exception catch: {} cannot be deleted", name);
    }
}

std::optional<RecordDatabase> SaveFiles::LoadNewest() {
    const int storedIndex = std::clamp(Preferences::Get().GetInt(kLastIndexKey), 0, kCount - 1);
    lastIndex = storedIndex;
    lastSaveNumber = 0;

    std::optional<RecordDatabase> newest;
    for (int stepsBack = 0; stepsBack < kCount; ++stepsBack) {
        const int index = (storedIndex - stepsBack + kCount) % kCount;
        std::optional<RecordDatabase> data = Load(saveNames[index]);
        if (!data) continue;
        const std::int64_t saveNumber = saved::kSaveNumber.Get(*data);
        if (newest && saveNumber <= lastSaveNumber) continue;
        // An older file came first, so the stored index lags behind.
        if (newest) lastIndex = index;
        newest = std::move(data);
        lastSaveNumber = saveNumber;
    }
    return newest;
}

bool SaveFiles::Write(int index, RecordDatabase& data, bool inPlace) {
    saved::kSaveNumber.Store(data, static_cast<double>(lastSaveNumber + 1));
    const std::filesystem::path path = PathOf(saveNames[index]);
    const std::string text = WriteSaveText(data);
    if (!(inPlace ? WriteFileInPlace(path, text) : WriteFileAtomically(path, text))) return false;
    ++lastSaveNumber;
    // The index moves last: a crash mid-write must leave it on a complete file. It is only where the search for the
    // newest starts, so it need not cost the save a second synced file.
    lastIndex = index;
    Preferences::Get().SetIntLater(kLastIndexKey, index);
    return true;
}

}  // namespace tallowin
