/*
 * Splits mesh draws into sections and gathers them into batches. Add finds or opens a batch
 * through BatchFor, and Sort then orders the lists and joins neighbouring transparent batches.
 * Sort belongs after the last Add.
 */
#include "engine/render/frame/draw_list.h"

#include <algorithm>

namespace tallowin {

MeshDraw MeshDraw::Of(const MeshRenderer& renderer, float distance) {
    return {.mesh = renderer.MeshAt(distance),
            .materials = renderer.Materials(),
            .matrix = renderer.Object().Matrix(),
            .skin = renderer.SkinMatrices(),
            .bounds = renderer.WorldBounds()};
}

void DrawList::Add(const MeshDraw& draw) {
    const bool skinned = !draw.skin.empty();
    // A negative determinant means mirrored. For figures the first bone's matrix decides, not the
    // object's.
    const bool mirrored = glm::determinant(glm::mat3(skinned ? draw.skin.front() : draw.matrix)) < 0;
    for (std::size_t section = 0; section < draw.mesh->sections.size(); ++section) {
        const Material& material = MaterialOfSection(draw.materials, section);
        // This reference holds only until the next BatchFor, which may move the batches.
        MeshBatch& batch = BatchFor({draw.mesh.get(), section, &material, mirrored, draw.indoors}, skinned);
        if (batch.instances.empty()) {
            // The address of the draw's shared pointer is kept, not a copy, so that pointer must
            // outlive the list.
            batch = {&draw.mesh,   draw.mesh->sections[section],           &material, mirrored,
                     draw.indoors, skinned ? DrawKind::Figures : draw.kind};
            for (const Mat4& bone : draw.skin) batch.skin.push_back(RowsOf(bone));
        }
        batch.instances.push_back({RowsOf(draw.matrix), draw.tint, draw.distance});
        batch.bounds.Add(draw.bounds);
    }
}

MeshBatch& DrawList::BatchFor(const Key& key, bool skinned) {
    const bool sorted = key.material->transparent && !key.material->liesOnSurface;
    // One batch per copy, so that Sort can place it by its own distance.
    if (sorted) return transparent.emplace_back();
    std::vector<MeshBatch>& list = key.material->transparent ? onSurfaces : opaque;
    // A batch has room for one set of bones, so figures do not share.
    if (skinned) return list.emplace_back();
    const auto [entry, isNew] = sharedBatches.try_emplace(key, list.size());
    return isNew ? list.emplace_back() : list[entry->second];
}

void DrawList::Sort() {
    // Sorting moves the batches, which makes the stored indices stale.
    sharedBatches.clear();
    // Copies are sorted before batches, because `nearest` looks only at the first one: distances
    // {5, 2} must become {2, 5} to come before a batch at 3.
    for (MeshBatch& batch : opaque) std::ranges::stable_sort(batch.instances, {}, &MeshInstance::distance);
    const auto nearest = [](const MeshBatch& batch) { return batch.instances.front().distance; };
    std::ranges::stable_sort(opaque, {}, nearest);
    std::ranges::stable_sort(transparent, std::greater(), nearest);

    // Neighbours in the order that are alike can still share a call, since instances are drawn in turn.
    std::vector<MeshBatch> merged;
    const auto likeness = [](const MeshBatch& batch) {
        return std::tuple(batch.mesh->get(), batch.section.first, batch.material, batch.mirrored, batch.indoors);
    };
    for (MeshBatch& batch : transparent) {
        // Only the last batch is compared. A, A, B, A becomes three batches, as joining the last A
        // to the first two would draw it before B.
        if (merged.empty() || !batch.skin.empty() || likeness(merged.back()) != likeness(batch)) {
            merged.push_back(std::move(batch));
        } else {
            merged.back().instances.push_back(batch.instances.front());
            merged.back().bounds.Add(batch.bounds);
        }
    }
    transparent = std::move(merged);
}

}  // namespace tallowin
