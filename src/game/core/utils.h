// Small operations that many parts of the game share: times as text, shuffling, and questions about the pointer.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"

namespace tallowin {

class Camera;

namespace Utils {

// "m:ss"
std::string FormatTime(float time);
// Seconds of the day as the language reads a clock: "05:00 PM" in English, "17:00" in German, "午後5:00" in Japanese.
std::string GetHourTime(float time, std::string_view language);
// In the selected language.
std::string GetHourTime(float time);
// In the format, runs of d, h, m and s stand for the duration's days, hours, minutes and seconds, padded to the run's
// length. A backslash makes the next character literal, and so do single quotes: "mm\\:ss".
std::string GetTimeStringFromSeconds(int seconds, std::string_view format);

void CleanChildrens(SceneObject& parent);

template <class Item>
void ShuffleList(std::vector<Item>& list) {
    for (int left = static_cast<int>(list.size()); left > 1;) {
        const int drawn = Random::Range(0, left);
        --left;
        std::swap(list[drawn], list[left]);
    }
}

float NormalizeValue(float valueToNormalize, float valueMax, float valueMin);
// Into [-180, 180).
float GetEuler360Rotation(float rotationInEuler);
// `drawRarity` is a chance in percent; each point of luck adds a twentieth of a percent.
bool HandleRngDraw(float drawRarity, int luckModifier);

Camera& GetMainCamera();
// The pointer on the screen, with the main camera's distance from the plane z = 0 as its depth.
Vec3 GetMousePos();
Vec3 GetMouseWorldPos();
Ray GetMouseRay();
// Whether a screen element under the pointer keeps it from the world.
bool IsInputOverUI();

}  // namespace Utils
}  // namespace tallowin
