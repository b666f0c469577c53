#include "game/core/game_time_span.h"

#include "game/core/localization_manager.h"

namespace tallowin {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view kTimeStringKey = "UI_GAME_TIME_SPAN_FMT";

}  // namespace

std::string GameTimeSpan::TimeString() {
    return LocalizationManager::GetLocalizedString(kTimeStringKey);
}

// The days come off before the seconds become a float, which would be minutes out late in a long game.
GameTimeSpan::GameTimeSpan(Duration duration)
    : Day(static_cast<int>(chrono::duration_cast<chrono::days>(duration).count())),
      DayTime(static_cast<float>((duration - chrono::days(Day)).count())) {}

GameTimeSpan::Duration GameTimeSpan::AsTimeSpan() const {
    return chrono::days(Day) + Duration(DayTime);
}

std::string GameTimeSpan::ToLocalizedString() const {
    const auto total = chrono::duration_cast<chrono::minutes>(AsTimeSpan());
    const auto days = static_cast<int>(total / chrono::days(1));
    const auto hours = static_cast<int>(total % chrono::days(1) / chrono::hours(1));
    const auto minutes = static_cast<int>((total % chrono::hours(1)).count());
    return LocalizationManager::GetLocalizedStringParams(kTimeStringKey, {days, hours, minutes});
}

}  // namespace tallowin
