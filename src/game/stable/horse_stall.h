// One numbered stall and its sliding door. While its horse is hired out the door is locked and a plate counts down.
#pragma once

#include "game/interaction/interactable.h"

namespace tallowin {

class Collider;
class HorseEntity;
class TextLabel;

class HorseStallDoor : public Interactable {
public:
    Ref<SceneObject> movingObject;
    // Both local.
    Vec3 openPosition;
    Vec3 closedPosition;
    float moveDuration = 0.3f;

    void Open(bool animated) { Slide(true, animated); }
    void Close(bool animated) { Slide(false, animated); }
    bool IsOpen() const { return open; }
    void SetCanInteract(bool value) { CanInteract = value; }

    void OnCreated() override { Open(/*animated=*/false); }
    void OnInteractionAction(InteractionSystem& system) override;

private:
    void Slide(bool toOpen, bool animated);

    bool open = false;
};

class HorseStall : public Component {
public:
    // Unique within its stable, and the same in every size of it.
    int Id = 0;
    Ref<SceneObject> horsePoint;
    // Fills the doorway while the horse is brushed or cleaned.
    Ref<Collider> BlockingCollider;
    Ref<HorseStallDoor> StallDoor;
    Ref<TextLabel> HorseRentedText;
    Ref<tallowin::HorseEntity> HorseEntity;

    void SetTrackHorseRentTime(bool value);
    void CloseOnHired();
    void OpenOnEndHire();

    void OnCreated() override { SetTrackHorseRentTime(false); }
    void FrameTick() override;

private:
    bool trackHorseRentTime = false;
    float timer = 0;
};

}  // namespace tallowin
