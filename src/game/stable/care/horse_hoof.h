// The parts of one hoof that the horseshoe change works on: the shoe, its nails, the pincers' grips and the camera's
// place. The object is the middle of the sole, with +Y into the hoof.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"

namespace tallowin {

// A kind of shoe: worn, or new.
struct ScriptableHorseShoe {
    std::string model;
};

// Shoes and nails lie under the hooves, where only a close-up sees more of them than an edge.
SceneObject& AddIronwork(const std::string& model, SceneObject& parent);

class HorseHoof : public Component {
public:
    Ref<SceneObject> HorseShoe;
    Ref<SceneObject> _horseShoeSkinParent;
    Ref<SceneObject> Glow;
    Ref<SceneObject> _horseShoeTakeOutPointLeft;
    Ref<SceneObject> _horseShoeTakeOutPointRight;
    std::vector<Ref<SceneObject>> NailsLeft;
    std::vector<Ref<SceneObject>> NailsRight;
    Ref<SceneObject> CameraPoint;

    // These three are set when it is created.
    std::vector<Ref<SceneObject>> NailsAll;
    Vec3 ShoeLocalPosition;
    Quat ShoeLocalRotation;

    Event<> OnHorseShoeChanged;

    Vec3 HorseShoeTakeOutPointLeft() const { return _horseShoeTakeOutPointLeft->Position(); }
    Vec3 HorseShoeTakeOutPointRight() const { return _horseShoeTakeOutPointRight->Position(); }
    SceneObject& CameraLookAtPosition() const { return Object(); }
    Vec3 HoofNormal() const { return -Object().Up(); }

    void SetHorseShoeGlow(bool flag) { Glow->SetActive(flag); }
    void SetHorseShoeGraphics(const ScriptableHorseShoe& shoe);
    void ChangeHorseShoe(const ScriptableHorseShoe& shoe);
    Routine DropCurrentHorseShoe(std::function<void()> droppedCallback);
    // Hidden nails stay hidden.
    void RestoreNailsLocalPositions();
    void ShowHorseShoe();

    void OnCreated() override;

private:
    std::vector<Vec3> _nailsLocalPositions;
    ScriptableHorseShoe _scriptableHorseShoe;
};

}  // namespace tallowin
