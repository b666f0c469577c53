// The fixture for single rules: a whole engine with an empty scene, a clock turned by hand and no drawing.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "playtest/temp_folder.h"

namespace tallowin {

// Goes by the location of the test program, so the tests can run from any working directory; /proc
// ties this to Linux.
inline std::filesystem::path ShippedAssets() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameTime = 1.0 / 60;

    EngineTest() { Restart(); }

    // A new engine on the same data folder.
    void Restart() {
        // The old engine has to go first. Assignment alone would build the new one while the old
        // still lived, and it would read the data folder before the old one's last writes.
        engine.reset();
        engine = std::make_unique<Engine>(EngineSetup{
            .clock = clock,
            .events = events,
            .assetFolder = ShippedAssets(),
            .dataFolder = dataFolder.Path(),
            .systemLanguage = systemLanguage,
            .systemCountry = systemCountry,
            .logListener = [this](LogLevel, std::string_view line) { logLines.emplace_back(line); },
        });
    }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            // The clock moves before the step, so that each frame sees exactly one frame time
            // pass.
            clock.Advance(kFrameTime);
            engine->Step();
        }
    }
    // Rounds to whole frames: 0.1 s is 6 frames. A negative time runs none.
    void RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrameTime))); }

    static SceneObject& NewObject(std::string name = "object", Vec3 position = {}) {
        SceneObject& object = Scene::Get().Add(std::move(name));
        object.SetPosition(position);
        return object;
    }

    // The device's, from the next Restart on.
    std::string systemLanguage;
    std::string systemCountry;
    TempFolder dataFolder;
    ManualClock clock;
    QueuedEvents events;
    std::vector<std::string> logLines;
    // Declared last and so destroyed first, while the folder, clock, events and log that it uses
    // still exist.
    std::unique_ptr<Engine> engine;
};

// EXPECT_THAT(object.Position(), IsNear(Vec3(1, 0, 0)));
MATCHER_P2(IsWithin, tolerance, expected, "") {
    return glm::distance(arg, expected) <= tolerance;
}
template <class Vector>
auto IsNear(Vector expected, float tolerance = 1e-3f) {
    return IsWithin(tolerance, expected);
}

}  // namespace tallowin

namespace glm {

// Lives in glm's namespace because GoogleTest finds it through the argument's type; failed checks
// then print the components.
template <length_t Length, class T, qualifier Q>
void PrintTo(const vec<Length, T, Q>& vector, std::ostream* out) {
    // The unary plus promotes 8-bit components to int, which would otherwise print as characters.
    for (length_t i = 0; i < Length; ++i) *out << (i == 0 ? "(" : ", ") << +vector[i];
    *out << ")";
}

}  // namespace glm
