/*
 * On its first frame each component makes one draw and applies it to its whole list, so the
 * renderers of one object match.
 */
#include "game/core/helpers/random_looks.h"

#include "plumix/list_extensions.h"

namespace tallowin {

void ApplyRandomMaterial::OnFirstFrame() {
    const MaterialPtr drawn = ListExtensions::RandomItem(materialsOptions);
    if (!drawn) return;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        // Only the main material: a car keeps its glass.
        std::vector<MaterialPtr> materials = renderer->Materials();
        // Needs a renderer with at least one material.
        materials.front() = drawn;
        renderer->SetMaterials(std::move(materials));
    }
}

void RandomActiveGameObject::OnFirstFrame() {
    // All go off first, so that only the drawn one shows, whichever were active before.
    for (const Ref<SceneObject>& object : objects) object->SetActive(false);
    if (const Ref<SceneObject> drawn = ListExtensions::RandomItem(objects)) drawn->SetActive(true);
}

}  // namespace tallowin
