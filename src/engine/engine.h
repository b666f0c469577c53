// Starts the engine's services in the order they need one another, and runs a frame through its phases.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/math.h"
#include "platform/clock.h"
#include "platform/host_event.h"
#include "platform/log.h"

namespace tallowin {

class Renderer;

// All that differs between a window, a test and the playtest tool.
struct EngineSetup {
    const Clock& clock;
    EventSource& events;
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
    IVec2 screenSize{1280, 720};
    std::uint64_t seed = 1;
    // Overrides the remembered language when it is not empty.
    std::string language;
    // The language to start in until the player has chosen one.
    std::string systemLanguage;
    // Where the device says it is, such as "BR"; empty when it does not say.
    std::string systemCountry;
    // Whether to open a sound device.
    bool audible = false;
    Log::Listener logListener;
};

class Engine {
public:
    explicit Engine(const EngineSetup& setup);
    ~Engine();

    // One frame without its picture. Out of focus it only listens for events.
    void Step();

    // These three need a current graphics context, the same one for the rest of the engine's life.
    // Draws the world and the screens into the context's default framebuffer.
    void Draw();
    // The same picture, of the screen's size.
    Bitmap Capture();
    Renderer& GetRenderer();

    bool QuitRequested() const { return quitRequested; }

private:
    struct Services;

    void Handle(const HostEvent& event);
    void SetFocus(bool value);

    EventSource& events;
    std::unique_ptr<Services> services;
    bool focused = true;
    bool quitRequested = false;
};

}  // namespace tallowin
