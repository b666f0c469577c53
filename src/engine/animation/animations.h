// The frame's animation phase: every live animator poses its nodes, then every limb reaches for its target.
#pragma once

#include <cstdint>
#include <map>

#include "platform/service.h"

namespace tallowin {

class Animator;
class TwoBoneIk;

class Animations : public Service<Animations> {
public:
    void Tick();

private:
    friend class Animator;
    friend class TwoBoneIk;

    // By serial.
    std::map<std::uint64_t, Animator*> animators;
    std::map<std::uint64_t, TwoBoneIk*> limbs;
};

}  // namespace tallowin
