// The save database as text, which is the same in a save file, in the cloud and in the initial database.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/records/record_database.h"

namespace tallowin {

// A hundred times a full shop.
inline constexpr std::size_t kLargestSave = 4 << 20;

std::string WriteSaveText(const RecordDatabase& data);

// None unless the text is a database that holds every required value. `source` names it in the log.
std::optional<RecordDatabase> ReadSaveText(std::string_view text, std::string_view source);

// A new game. Throws FatalError when the shipped file is damaged.
RecordDatabase InitialDatabase();

// Gives a save the starting value of whatever it lacks or holds in an unreadable form.
void CompleteFromInitialDatabase(RecordDatabase& data);

}  // namespace tallowin
