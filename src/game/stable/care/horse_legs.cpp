/*
 * Starts the horse with all four legs down, and passes a hoof's change of shoe on as an event of
 * the whole horse that also names the leg.
 */
#include "game/stable/care/horse_legs.h"

#include <stdexcept>

#include "engine/animation/two_bone_ik.h"
#include "game/stable/care/horse_hoof.h"

namespace tallowin {

void HorseLegs::OnCreated() {
    for (const HorseLeg leg : {HorseLeg::FrontLeft, HorseLeg::FrontRight, HorseLeg::BackRight, HorseLeg::BackLeft}) {
        SetLegUp(leg, false);
        // The leg is captured by value, since the loop variable is gone when the event comes.
        GetHoof(leg).OnHorseShoeChanged.Subscribe(*this, [this, leg] {
            OnHorseShoeChanged.Raise({leg, GetHoof(leg)});
        });
    }
}

void HorseLegs::SetLegUp(HorseLeg leg, bool up) {
    LimbOf(leg).constraint->weight = up ? 1 : 0;
}

const HorseLegs::Limb& HorseLegs::LimbOf(HorseLeg leg) const {
    const auto index = static_cast<std::size_t>(leg);
    if (index >= limbs.size()) throw std::out_of_range("leg");
    return limbs[index];
}

}  // namespace tallowin
