// Paints a renderer in one material while it is being placed, and gives it its own back afterwards.
#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace tallowin {

class MaterialSaver : public Component {
public:
    void Init(MeshRenderer& renderer) {
        rend = renderer;
        storedMaterial = renderer.Materials();
    }
    void SetNewMaterial(const MaterialPtr& material) {
        if (rend) rend->SetMaterials(std::vector(rend->Materials().size(), material));
    }
    void RestoreOriginal() {
        if (rend) rend->SetMaterials(storedMaterial);
    }

private:
    Ref<MeshRenderer> rend;
    std::vector<MaterialPtr> storedMaterial;
};

}  // namespace tallowin
