/*
 * Builds the services and drives them through each frame in a fixed order, from host events and
 * input through physics, ticks and late ticks to sound, camera and destruction. Step never touches
 * the renderer, which is made when a picture is first asked for. Out of focus, Step goes no
 * further than the events, so the services stand still until focus returns.
 */
#include "engine/engine.h"

#include "engine/animation/animations.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/quality.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/system_locale.h"

namespace tallowin {

// The scene comes last, so that it ends first and its components still find every service.
struct Engine::Services {
    // A copy, and the first member, because those below are initialised from it in the order they
    // are declared. The clock and the event source inside it are references and must outlive the
    // engine.
    const EngineSetup setup;

    Log log{setup.dataFolder / "tallowin.log", setup.logListener};
    Folders folders{setup.dataFolder, setup.assetFolder};
    Settings settings{folders};
    Preferences preferences{setup.dataFolder};
    SystemLocale systemLocale{setup.systemLanguage, setup.systemCountry};

    Time time{setup.clock};
    Random random{setup.seed};
    Screen screen{setup.screenSize};
    Input input;
    Audio audio{setup.assetFolder, setup.audible};

    Assets assets{setup.assetFolder};
    Animations animations;
    Tweens tweens;
    Routines routines;

    Physics physics;
    Navigation navigation;

    Quality quality;
    RenderScene renderScene;
    CameraRig cameraRig;
    std::optional<Renderer> renderer;

    Localization localization{setup.assetFolder / "strings", setup.language, setup.systemLanguage};
    Text text;
    Ui ui;

    Scene scene;
};

Engine::Engine(const EngineSetup& setup) : events(setup.events), services(new Services{setup}) {}

// Defined here, where Services is a complete type, as unique_ptr needs that to delete it.
Engine::~Engine() = default;

void Engine::Step() {
    Services& s = *services;
    s.scene.Wake();

    // Comes before the focus check, since only an event can bring the focus back.
    for (const HostEvent& event : events.Poll()) Handle(event);
    if (!focused) return;
    s.time.BeginFrame();
    s.input.BeginFrame();
    s.ui.DispatchPointer();

    s.scene.RunFirstFrames();

    // May run several times in one frame or not at all, so work that belongs to every frame has no
    // place in a physics tick.
    while (s.time.NextPhysicsStep()) {
        s.scene.RunPhysicsTicks();
        s.physics.AutoStep();
    }
    s.physics.Interpolate(s.time.PhysicsStepShare());

    s.scene.RunFrameTicks();
    s.navigation.Tick();

    s.routines.Tick();
    s.tweens.Tick();
    s.animations.Tick();

    // What was spawned during this frame has its first frame before it is ever drawn.
    s.scene.RunFirstFrames();
    // Late ticks come after routines, tweens and animations, and so find their results. Sound
    // follows, because each AudioSource does its own work in its late tick.
    s.scene.RunLateTicks();
    s.audio.Tick();
    s.cameraRig.Update();
    s.animations.CatchUp();

    s.scene.RunDestruction();
}

void Engine::Draw() {
    services->text.RefreshWorldLabels();
    GetRenderer().Draw(services->ui.BuildOverlay());
}

Bitmap Engine::Capture() {
    services->text.RefreshWorldLabels();
    return GetRenderer().Capture(services->ui.BuildOverlay());
}

Renderer& Engine::GetRenderer() {
    if (!services->renderer) services->renderer.emplace(services->setup.assetFolder / "shaders");
    return *services->renderer;
}

void Engine::Handle(const HostEvent& event) {
    // After a quit, a focus event later in the same batch must not wake the game again.
    if (quitRequested) return;
    if (const auto* resize = std::get_if<ResizeEvent>(&event)) {
        services->screen.Resize({resize->width, resize->height});
    } else if (const auto* focus = std::get_if<FocusEvent>(&event)) {
        SetFocus(focus->focused);
    } else if (std::holds_alternative<QuitEvent>(event)) {
        // Losing focus is what saves the game.
        SetFocus(false);
        quitRequested = true;
    } else if (focused) {
        services->input.Handle(event);
    }
}

void Engine::SetFocus(bool value) {
    // A repeated value does nothing, so quitting while already out of focus does not notify the
    // scene twice.
    if (std::exchange(focused, value) == value) return;
    services->time.SkipElapsed();
    // This only queues the cancelled fingers. Step calls no BeginFrame out of focus, so FingerUp
    // is raised in the first frame after the return.
    if (!focused) services->input.ReleaseAll();
    services->audio.SetSuspended(!focused);
    services->scene.NotifyFocus(focused);
}

}  // namespace tallowin
