/*
 * Turns the save database into versioned JSON text and back, and repairs a database that was read
 * with gaps. Reading refuses a text that is too long, does not parse or lacks a required value.
 * The shipped initial database goes through the same reader, but there a refusal is fatal.
 * Completion is a later, separate step on a database already read.
 */
#include "game/save/save_text.h"

#include "engine/assets/assets.h"
#include "game/save/saved_values.h"
#include "platform/fatal_error.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr std::string_view kVersion = "1.0";
constexpr const char* kInitialDatabaseFile = "data/save.json";

bool IsValid(RecordDatabase& data) {
    using namespace saved;
    return kDollars.Find(data) && kPremium.Find(data) && kCheckouts.Find(data) && kExperience.Find(data) &&
           kStoreLevel.Find(data) && kDayNumber.Find(data);
}

}  // namespace

std::string WriteSaveText(const RecordDatabase& data) {
    return data.ToJson(kVersion);
}

std::optional<RecordDatabase> ReadSaveText(std::string_view text, std::string_view source) {
    std::optional<RecordDatabase> data;
    // The length is tested first, so an oversized text never reaches the parser. `data` then stays
    // empty, and the log says that it is not a save database.
    if (text.size() <= kLargestSave) data = RecordDatabase::FromJson(text, kVersion);
    if (data && IsValid(*data)) return data;
    Log::Warning("Exception catch: {} {}", source, data ? "lacks a required value" : "is not a save database");
    return std::nullopt;
}

RecordDatabase InitialDatabase() {
    auto data = ReadSaveText(Assets::Get().Read(kInitialDatabaseFile), kInitialDatabaseFile);
    if (!data) throw FatalError("{} is not a valid save database", kInitialDatabaseFile);
    return std::move(*data);
}

void CompleteFromInitialDatabase(RecordDatabase& data) {
    // Read afresh for each call, so two saves never receive the same starting objects.
    RecordDatabase initial = InitialDatabase();
    const auto complete = [&](const auto& value) {
        if (value.Find(data)) return;
        const auto starting = value.Find(initial);
        // The reader checks only the six required values, so an initial database that passed it
        // can still lack one of these.
        if (!starting) throw FatalError("{} lacks {}", kInitialDatabaseFile, value.name);
        Log::Warning("the save has no readable {}; taking its starting value", value.name);
        data.Share(value.entry, value.name, starting);
    };
    complete(saved::kDayTime);
    complete(saved::kTutorialStep);
    complete(saved::kGameRuns);
    complete(saved::kReviewAsks);
    complete(saved::kStoreEnlargements);
    complete(saved::kLicenses);
    complete(saved::kShopOpened);
    complete(saved::kProductPrices);
    complete(saved::kSettings);
    complete(saved::kDoneOrders);

    // Taken out, these read as their defaults without a log line at every read.
    const auto dropIfUnreadable = [&](const auto& value) {
        if (!value.Find(data)) data.Remove(value.entry, value.name);
    };
    dropIfUnreadable(saved::kLastCloseTime);
    dropIfUnreadable(saved::kHorseStableLevel);
    dropIfUnreadable(saved::kConversionValue);
    dropIfUnreadable(saved::kIncomeBonus);
    dropIfUnreadable(saved::kQuests);
    dropIfUnreadable(saved::kJobsCompleted);
}

}  // namespace tallowin
