/*
 * Turns seconds into clock and duration text, and answers small numeric, random and pointer
 * questions. The text functions work in whole seconds and share the minute, hour and day
 * constants; GetHourTime first picks a language's clock form from a table. GetMousePos,
 * GetMouseWorldPos and GetMouseRay depend on the camera that GetMainCamera caches, while
 * IsInputOverUI asks the UI alone.
 */
#include "game/core/utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "game/core/layers.h"
#include "platform/fatal_error.h"

namespace tallowin::Utils {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kNoon = 12 * kHour;
constexpr int kDay = 24 * kHour;

// Days are a full count, while each smaller unit is what the next larger one leaves over: 90061
// seconds gives 1 for d, h, m and s alike. Any other character gives nullopt, and the caller then
// prints it as it is.
std::optional<int> DurationPart(int seconds, char symbol) {
    switch (symbol) {
        case 'd': return seconds / kDay;
        case 'h': return seconds % kDay / kHour;
        case 'm': return seconds % kHour / kMinute;
        case 's': return seconds % kMinute;
        default: return std::nullopt;
    }
}

}  // namespace

// Minutes are not carried into hours, so 3725 seconds reads 62:05. Fractions of a second are
// dropped.
std::string FormatTime(float time) {
    const int seconds = static_cast<int>(time);
    return fmt::format("{}:{:02}", seconds / kMinute, seconds % kMinute);
}

std::string GetHourTime(float time, std::string_view language) {
    // How each language reads a clock. English keeps "hh:mm AM", where the hour after noon reads 12 and the one after
    // midnight 00; Arabic follows it with its own words. Japanese puts its words first and counts both halves from 0,
    // Korean and Chinese put theirs first and count from 12. The other languages read twenty-four hours.
    enum class Form { After, BeforeFromZero, BeforeFromTwelve };
    struct TwelveHourClock {
        std::string_view code, morning, afternoon;
        Form form;
    };
    static constexpr TwelveHourClock kTwelveHourClocks[] = {
        {"en", " AM", " PM", Form::After},
        {"ar", " ص", " م", Form::After},
        {"ja", "午前", "午後", Form::BeforeFromZero},
        {"ko", "오전 ", "오후 ", Form::BeforeFromTwelve},
        {"zh", "上午", "下午", Form::BeforeFromTwelve},
    };
    // Times past one day wrap round: 90000 seconds becomes 3600, read as 01:00.
    const int seconds = static_cast<int>(time) % kDay;
    const int hour = seconds / kHour;
    const int minute = seconds % kHour / kMinute;
    const auto* clock = std::ranges::find(kTwelveHourClocks, language, &TwelveHourClock::code);
    if (clock == std::end(kTwelveHourClocks)) return fmt::format("{:02}:{:02}", hour, minute);

    const std::string_view half = seconds < kNoon ? clock->morning : clock->afternoon;
    switch (clock->form) {
        case Form::After: return fmt::format("{:02}:{:02}{}", hour > 12 ? hour - 12 : hour, minute, half);
        case Form::BeforeFromZero: return fmt::format("{}{}:{:02}", half, hour % 12, minute);
        case Form::BeforeFromTwelve: return fmt::format("{}{}:{:02}", half, hour % 12 == 0 ? 12 : hour % 12, minute);
    }
    return {};
}

std::string GetHourTime(float time) {
    const Localization* texts = Localization::TryGet();
    return GetHourTime(time, texts && texts->IsReady() ? std::string_view(texts->Selected().code) : "en");
}

// A unit left out of the format is lost, not carried: 3725 seconds is 1:02:05 under h:mm:ss but
// 02:05 under mm:ss. The sign is dropped too.
std::string GetTimeStringFromSeconds(int seconds, std::string_view format) {
    std::string text;
    bool quoted = false;
    while (!format.empty()) {
        const char symbol = format.front();
        std::size_t used = 1;
        if (symbol == '\'') {
            quoted = !quoted;
        } else if (symbol == '\\' && format.size() > 1) {
            text += format[used++];
        } else if (const auto part = DurationPart(std::abs(seconds), symbol); part && !quoted) {
            // A run that reaches the end of the format yields npos, which min cuts to what is
            // left. The run's length is only a least width, so 12 days under a single d still
            // prints 12.
            used = std::min(format.find_first_not_of(symbol), format.size());
            text += fmt::format("{:0{}}", *part, used);
        } else {
            text += symbol;
        }
        format.remove_prefix(used);
    }
    return text;
}

void CleanChildrens(SceneObject& parent) {
    for (SceneObject* child : parent.Children()) child->Destroy();
}

// The result is not clamped, and valueMax must differ from valueMin. With max 20 and min 10, 15
// gives 0.5 and 25 gives 1.5.
float NormalizeValue(float valueToNormalize, float valueMax, float valueMin) {
    return (valueToNormalize - valueMin) / (valueMax - valueMin);
}

float GetEuler360Rotation(float rotationInEuler) {
    return DeltaAngle(0, rotationInEuler);
}

bool HandleRngDraw(float drawRarity, int luckModifier) {
    constexpr float kPercentPerLuck = -0.05f;
    // Luck lowers the roll instead of raising the chance: at rarity 10 with 20 luck the roll drops
    // by 1, so rolls up to 11 succeed.
    return drawRarity >= Random::Range(0.0f, 100.0f) + static_cast<float>(luckModifier) * kPercentPerLuck;
}

Camera& GetMainCamera() {
    static Ref<Camera> cached;
    // The camera is looked up again whenever the cached reference reads empty.
    if (!cached) cached = Camera::Main();
    if (!cached) throw FatalError("the scene has no main camera");
    return *cached;
}

Vec3 GetMousePos() {
    return {Input::Get().Pointer().position, std::abs(GetMainCamera().Object().Position().z)};
}

Vec3 GetMouseWorldPos() {
    return GetMainCamera().ScreenToWorldPoint(GetMousePos());
}

Ray GetMouseRay() {
    return GetMainCamera().ScreenPointToRay(GetMousePos());
}

bool IsInputOverUI() {
    return std::ranges::any_of(Ui::Get().HitTest(Input::Get().Pointer().position),
                               [](const auto& widget) { return widget->Object().GetLayer() != kSeeThroughUiLayer; });
}

}  // namespace tallowin::Utils
