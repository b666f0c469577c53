// Changing a shoe in close-up, in five steps: a tap on each half of the screen pulls that side's nails, the new shoe is
// dragged home, and two more taps nail it on. Its own routine ends it.
#pragma once

#include <optional>
#include <vector>

#include "game/stable/care/horse_minigame.h"

namespace tallowin {

class CareSound;
class HorseHoof;
class ParticleSystem;
class Sequence;
class VirtualCamera;

namespace RandomUtils {

// In any direction, at a distance between the two radii.
Vec2 RandomInsideAnnulus(float minRadius, float maxRadius);

}  // namespace RandomUtils

class HorseshoeChangeHorseMinigame : public HorseMinigame {
public:
    // A nail's height on the shoe: set but standing out, and driven in.
    static constexpr float NailNoNailedY = -0.039f;
    static constexpr float NailNailedY = -0.0073f;

    Ref<VirtualCamera> virtualCamera;
    // The close-up's own tools, hidden outside their steps.
    Ref<SceneObject> pincers;
    Ref<SceneObject> hammer;
    Ref<ParticleSystem> sparks;
    Ref<CareSound> pullSound;
    Ref<CareSound> shoeSound;
    Ref<CareSound> hammerSound;

    // In the hoof's space: how far the new shoe may lie from the middle across and along, how near to it the shoe must
    // be let go, and how high it hovers meanwhile.
    float randomRangeX = 0.2f;
    float randomRangeY = 0.1f;
    float distanceThreshold = 0.01f;
    float horseShoeYOffset = -0.1f;

    bool CanStart(const tallowin::HorseEntity& horse) const override;
    void StartMinigame(tallowin::HorseEntity& horse) override;
    void FinishMinigame() override;

    HorseHoof* TargetHoof() const { return targetHoof.Get(); }
    // Through the hoof, facing the camera.
    Plane GetPlane() const;

private:
    using Nails = std::vector<Ref<SceneObject>>;
    using SideWork = Routine (HorseshoeChangeHorseMinigame::*)(bool left);

    struct SidesDone {
        bool left = false;
        bool right = false;
    };

    void EnterCloseUp();
    void SetPlayerBusy(bool busy) const;
    void CompleteStep();
    const Nails& NailsOf(bool left) const;

    Routine MinigameRoutine();
    Routine WorkBothSides(SidesDone* done, SideWork work);

    Routine RemoveAllNailsRoutine();
    Routine RemoveNailsRoutine(bool leftNails);
    void AppendWiggles(Sequence& sequence, bool leftNails) const;

    Routine PlaceNewHorseshoe();
    // One frame of the drag. True once the shoe is let go in its place.
    bool DragShoe();

    Routine NailHorseShoe();
    Routine NailSide(bool left) { return NailBarMultiple(NailsOf(left)); }
    Routine NailBarMultiple(Nails nails);
    Routine DriveNail(Ref<SceneObject> nail);
    Routine PlayHammerHitAnimation(Vec3 worldPosition, Vec3 up, float animationSpeed);

    Ref<HorseHoof> targetHoof;
    SidesDone nailsRemoved;
    SidesDone nailsPlaced;
    float progress = 0;
    // Where the finger last met the drag plane; none until it has.
    std::optional<Vec3> _lastWorldPosition;
};

}  // namespace tallowin
