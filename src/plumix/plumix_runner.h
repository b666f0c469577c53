// Runs routines for library code that is no component itself.
#pragma once

#include "engine/scene/component.h"

namespace tallowin {

class PlumixRunner final : public Component {
public:
    void Run(Routine routine) { StartRoutine(std::move(routine)); }
    void StopAll() { StopAllRoutines(); }
};

}  // namespace tallowin
