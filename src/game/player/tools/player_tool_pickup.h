// A stand from which the player takes a tool with one tap, and to which another puts it back.
#pragma once

#include "engine/render/mesh.h"
#include "game/interaction/interactable.h"

namespace tallowin {

class MeshRenderer;

class PlayerToolPickup : public Interactable {
public:
    std::vector<Ref<MeshRenderer>> renderers;
    // One for each renderer: the look with the tool on the stand, and with the tool taken.
    std::vector<MaterialPtr> activeMaterials;
    std::vector<MaterialPtr> inactiveMaterials;
    std::string connectedToolId;

    void SetActiveToolPickup() { Paint(activeMaterials); }
    void SetInactiveToolPickup() { Paint(inactiveMaterials); }

    void OnFirstFrame() override { SetActiveToolPickup(); }
    const ActionData* GetDefaultAction(InteractionSystem& system) override;
    void OnInteractionAction(InteractionSystem& system) override;
    // Uses the outline on its own object, if it has one (see AddFocusOutline).
    void ShowOutlineImpl(bool flag) override;

private:
    bool IsToolInHand() const;
    void Paint(const std::vector<MaterialPtr>& materials);

    Ref<Outline> outlineFast;
};

}  // namespace tallowin
