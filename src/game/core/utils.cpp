#include "game/core/utils.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera.h"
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

std::string FormatTime(float time) {
    const int seconds = static_cast<int>(time);
    return fmt::format("{}:{:02}", seconds / kMinute, seconds % kMinute);
}

std::string GetHourTime(float time) {
    // The hour after noon still reads 12.
    constexpr float kLastSecondBeforeOne = kNoon + kHour - 1;
    const int shown = static_cast<int>(time > kLastSecondBeforeOne ? time - kNoon : time);
    return GetTimeStringFromSeconds(shown, "hh\\:mm") + (time < kNoon ? " AM" : " PM");
}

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

float NormalizeValue(float valueToNormalize, float valueMax, float valueMin) {
    return (valueToNormalize - valueMin) / (valueMax - valueMin);
}

float GetEuler360Rotation(float rotationInEuler) {
    return DeltaAngle(0, rotationInEuler);
}

bool HandleRngDraw(float drawRarity, int luckModifier) {
    constexpr float kPercentPerLuck = -0.05f;
    return drawRarity >= Random::Range(0.0f, 100.0f) + static_cast<float>(luckModifier) * kPercentPerLuck;
}

Camera& GetMainCamera() {
    static Ref<Camera> cached;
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
