// The two kinds of light. The sky, the haze and the ambient light follow from the sun alone.
#pragma once

#include "engine/render/render_scene.h"
#include "engine/scene/color.h"

namespace tallowin {

// Shines along its object's +Z and casts the shadows. Without one the scene is lit as by day.
class Sun : public Component {
public:
    static constexpr float kDayTemperature = 5000;
    static constexpr float kDayIntensity = 3;

    float colorTemperature = kDayTemperature;  // Kelvin.
    // Full day at kDayIntensity, dusk at about a third of it, night at 0.
    float intensity = kDayIntensity;

    void OnEnabled() override { RenderScene::Get().suns.Add(*this); }
    void OnDisabled() override { RenderScene::Get().suns.Remove(*this); }
};

// Shines all round and casts no shadows. One inside a room lights only that room, and one outside none.
class Lamp : public Component {
public:
    float range = 8;
    Color color = Color::Hex(0xFFE2B0);
    float intensity = 1;
    // Dark by day; fades in at dusk.
    bool nightOnly = false;

    void OnEnabled() override { RenderScene::Get().lamps.Add(*this); }
    void OnDisabled() override { RenderScene::Get().lamps.Remove(*this); }
};

}  // namespace tallowin
