// The frame's animation phase: every live animator poses its nodes, as far as the camera shows them, then every limb
// reaches for its target.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/scene/math.h"
#include "platform/service.h"

namespace tallowin {

class Animator;
class TwoBoneIk;

class Animations : public Service<Animations> {
public:
    void Tick();
    // Once the camera has moved for the frame: what has just come into its view takes its pose before it is drawn.
    void CatchUp();

private:
    friend class Animator;
    friend class TwoBoneIk;

    // The camera's view when the frame's poses were chosen.
    std::optional<Mat4> judgedFrom;
    // By serial.
    std::map<std::uint64_t, Animator*> animators;
    std::map<std::uint64_t, TwoBoneIk*> limbs;
};

}  // namespace tallowin
