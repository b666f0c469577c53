// The whole game: an engine with the world in it. The window, the tests and the playtest tool all run this one class,
// and differ only in the setup they give it and in whether they draw.
#pragma once

#include "engine/engine.h"
#include "game/world/world.h"

namespace tallowin {

class Application : public Engine {
public:
    explicit Application(const EngineSetup& setup) : Engine(setup) { BuildWorld(); }
};

}  // namespace tallowin
