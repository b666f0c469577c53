// A horse's four hooves, and the constraints that lift each leg for the farrier.
#pragma once

#include <array>

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"

namespace tallowin {

class HorseHoof;
class TwoBoneIk;

enum class HorseLeg { FrontLeft, FrontRight, BackLeft, BackRight };

struct HorseShoeChanged {
    HorseLeg Leg = HorseLeg::FrontLeft;
    Ref<HorseHoof> Hoof;
};

class HorseLegs : public Component {
public:
    struct Limb {
        Ref<TwoBoneIk> constraint;
        Ref<HorseHoof> hoof;
    };

    // In the order of HorseLeg.
    std::array<Limb, 4> limbs;

    Event<const HorseShoeChanged&> OnHorseShoeChanged;

    // Both throw std::out_of_range for a value that names no leg.
    void SetLegUp(HorseLeg leg, bool up);
    HorseHoof& GetHoof(HorseLeg leg) const { return *LimbOf(leg).hoof; }

    void OnCreated() override;

private:
    const Limb& LimbOf(HorseLeg leg) const;
};

}  // namespace tallowin
