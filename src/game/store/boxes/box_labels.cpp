/*
 * Puts a product's picture on a box, using two caches that fill on first use: a mesh for each box
 * template and a material for each product. Print brings the two together in a renderer that is
 * made once per box. Both caches are keyed by address and nothing here empties them, so templates
 * and products must outlive them.
 */
#include "game/store/boxes/box_labels.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "game/catalogue/general_product.h"
#include "game/store/boxes/cardbox_general.h"

namespace tallowin {
namespace {

// Both keep the picture within the blank label of the model.
constexpr float kLargestBoxPicture = 0.29f;
constexpr float kBoxPictureShareOfHeight = 0.85f;
constexpr float kBoxPictureSimplifyDistance = 12;

// Faces the way the point does. Seen from there, the point's +X is on the left.
void AddPictureQuad(Mesh& mesh, const SceneObject& point, float size) {
    // Taken before the corners go in, so that the second quad's triangles use its own vertices 4
    // to 7 and not those of the first.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2& uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        // Subtracting from 0.5 flips both axes: uv (0, 0) lands at +X and +Y, the top left as seen
        // from the front.
        const Vec3 position = point.LocalPosition() + point.LocalRotation() * Vec3((0.5f - uv) * size, 0);
        mesh.vertices.push_back({.position = position, .normal = point.LocalRotation() * kForward, .uv = uv});
        mesh.bounds.Add(position);
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

}  // namespace

void BoxLabels::Print(CardboxGeneral& box, const GeneralProduct& item) {
    if (!item.ProductSprite()) return;
    if (auto* printed = box.label->Find<MeshRenderer>()) {
        // The mesh depends only on the box's template, so a new item needs just another material.
        printed->SetMaterials({MaterialFor(item)});
        return;
    }
    auto& renderer = box.label->Add<MeshRenderer>(MeshFor(box), std::vector{MaterialFor(item)});
    renderer.castsShadow = false;
    renderer.simplifyDistance = kBoxPictureSimplifyDistance;
}

MeshPtr BoxLabels::MeshFor(const CardboxGeneral& box) {
    // A new template gets an empty slot here, and the reference lets the assignment below fill it.
    MeshPtr& shared = meshes[box.boxTemplate];
    if (shared) return shared;

    // A box 0.2 high gets a picture of 0.17. One 0.4 high would get 0.34, and is held to 0.29.
    const float size = std::min(kLargestBoxPicture, box.boxTemplate->innerSize.y * kBoxPictureShareOfHeight);
    Mesh mesh;
    // The first box of a template supplies the points for all later ones, so boxes of one template
    // must have their labels in the same places.
    for (const char* point : {"label_0", "label_1"}) AddPictureQuad(mesh, box.Object().Child(point), size);
    // One section covers both quads, so a single material draws both sides.
    mesh.sections.push_back({0, static_cast<std::uint32_t>(mesh.indices.size())});
    shared = std::make_shared<Mesh>(std::move(mesh));
    return shared;
}

MaterialPtr BoxLabels::MaterialFor(const GeneralProduct& item) {
    MaterialPtr& shared = materials[&item];
    if (shared) return shared;

    shared = std::make_shared<Material>();
    shared->name = item.spritePathName;
    shared->texture = item.ProductSprite().texture;
    shared->transparent = true;
    // Each box's pictures are on its own sides.
    shared->liesOnSurface = true;
    return shared;
}

}  // namespace tallowin
