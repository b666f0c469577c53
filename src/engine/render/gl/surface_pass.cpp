/*
 * Draws batches of meshes with a shader variant picked for each from its material, skin and place.
 * Begin stores the frame's view, lights and shadow map, and each Draw after it uses them. For
 * every batch the program is made current first, then given the frame's values if it lacks them,
 * then the material, lamps and rooms, and only then is the mesh drawn. Texture unit 0 is left
 * active between steps, because the material's texture is bound to whichever unit is active.
 */
#include "engine/render/gl/surface_pass.h"

#include <algorithm>

namespace tallowin {
namespace {

constexpr int kShadowUnit = 1;
constexpr int kDirtMaskUnit = 2;

}  // namespace

void SurfacePass::Begin(const Vantage& newView, const Lighting& newLighting, const ShadowMap* newShadows) {
    view = &newView;
    lighting = &newLighting;
    shadows = newShadows;
    // Programs keep their uniforms from the last frame, so each variant has to be told anew.
    variantsToldOfFrame.clear();
    if (!shadows) return;
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    shadows->depth.BindAsTexture();
    glActiveTexture(GL_TEXTURE0);
}

void SurfacePass::Draw(std::span<const MeshBatch> batches, const DrawState& state) {
    state.Apply();
    for (const MeshBatch& batch : batches) {
        const Material& material = *batch.material;
        const bool skinned = !batch.skin.empty();
        // Figures cover few pixels, so sparing them the shadow map indoors is not worth compiling another shader.
        const bool mayBeSunlit = skinned || !batch.indoors;
        const ShaderVariant variant{.skinned = skinned,
                                    .textured = material.texture != nullptr,
                                    .shadowed = shadows && mayBeSunlit && !material.transparent,
                                    .coated = material.dirtMask != nullptr};
        Program& program = device.UseProgram("surface", variant);
        // Uniforms stay with their program, so the first batch of a variant sets the frame's
        // values for the later ones, across Draw calls too.
        if (variantsToldOfFrame.insert(variant).second) SetFrame(program);
        SetMaterial(program, material);
        SetLamps(program, batch);
        SetRooms(program, batch);
        meshes.Draw(batch, program);
    }
}

void SurfacePass::SetFrame(Program& program) const {
    program.Set("worldToClip", view->worldToClip);
    program.Set("eye", view->eye);
    program.Set("toSun", lighting->toSun);
    program.Set("sunlight", lighting->sunlight);
    program.Set("skyAmbient", lighting->skyAmbient);
    program.Set("groundAmbient", lighting->groundAmbient);
    program.Set("haze", Vec4(lighting->horizon, lighting->hazeDensity));
    // The shadow uniforms are set even for a variant without shadows, where they have no location
    // and are ignored.
    if (!shadows) return;
    program.Set("shadowMap", kShadowUnit);
    program.Set("worldToShadowMap", shadows->worldToMap);
    program.Set("shadowTexelSize", shadows->texelSize);
    program.Set("shadowTexel", 1.0f / ShadowMap::kSize);
}

void SurfacePass::SetMaterial(Program& program, const Material& material) const {
    const Vec4 color = material.color.ToLinear();
    // A solid material's alpha is forced to 1, whatever its colour says.
    program.Set("baseColor", Vec4(Vec3(color), material.transparent ? color.a : 1));
    program.Set("glow", Vec3(material.glow.ToLinear()));
    program.Set("unlit", material.unlit ? 1.0f : 0.0f);
    program.Set("solid", material.transparent ? 0.0f : 1.0f);
    if (material.texture) device.BindTexture(material.texture);
    if (!material.dirtMask) return;
    program.Set("dirtMask", kDirtMaskUnit);
    program.Set("maskHighlight", Vec2(material.dirtMaskHighlightVisibility, material.hairMaskHighlightVisibility));
    glActiveTexture(GL_TEXTURE0 + kDirtMaskUnit);
    device.BindTexture(material.dirtMask);
    // Without this, the next material's texture would land on the dirt mask's unit.
    glActiveTexture(GL_TEXTURE0);
}

// The lamps that reach the batch; of too many, those nearest the eye.
void SurfacePass::SetLamps(Program& program, const MeshBatch& batch) const {
    std::vector<const Lighting::LampLight*> reaching;
    for (const Lighting::LampLight& lamp : lighting->lamps) {
        // The point of the batch's box closest to the lamp, or the lamp's own position if it is
        // inside. For a box from 0 to 4 in x and a lamp level with it at x = 10, that is x = 4, 6
        // away, so a range of 8 reaches it.
        const Vec3 nearest = glm::clamp(lamp.position, batch.bounds.min, batch.bounds.max);
        const bool inRoom = std::ranges::any_of(lighting->rooms, [&](const Bounds& room) {
            return room.Contains(lamp.position) && room.Overlaps(batch.bounds);
        });
        // An indoor lamp lights what overlaps a room that holds it, even a batch partly outside.
        // An outdoor lamp lights whatever is not wholly indoors.
        const bool sameSide = lamp.indoors ? inRoom : !batch.indoors;
        if (sameSide && glm::distance(nearest, lamp.position) < lamp.range) reaching.push_back(&lamp);
    }
    if (reaching.size() > Device::kMaxLamps) {
        std::ranges::stable_sort(reaching, {}, [&](auto* lamp) { return glm::distance(lamp->position, view->eye); });
        reaching.resize(Device::kMaxLamps);
    }

    // The shader works through every slot: those left over stay black, and add no light.
    std::vector<Vec4> places(Device::kMaxLamps);
    std::vector<Vec4> colors(Device::kMaxLamps);
    for (std::size_t i = 0; i < reaching.size(); ++i) {
        // The shader gets one over the range squared: 1/64 for a range of 8. A range of 0 cannot
        // get here to be divided by, since no distance is below it.
        places[i] = Vec4(reaching[i]->position, 1 / (reaching[i]->range * reaching[i]->range));
        colors[i] = Vec4(reaching[i]->color, reaching[i]->indoors ? 1 : 0);
    }
    program.Set("lampPlaces", places);
    program.Set("lampColors", colors);
}

// Only a batch that is partly in a room has to ask, vertex by vertex.
void SurfacePass::SetRooms(Program& program, const MeshBatch& batch) const {
    // The shader works through every slot: a room smaller than nothing holds no point, and leaves each as it is.
    std::vector<Vec4> centres(Device::kMaxRooms);
    std::vector<Vec4> halfSizes(Device::kMaxRooms, Vec4(-1));
    std::size_t used = 0;
    for (const Bounds& room : lighting->rooms) {
        // A batch wholly indoors needs no rooms, as the flag below already answers for all its
        // vertices. Otherwise overlapping rooms are taken in list order until the slots are full.
        if (batch.indoors || !room.Overlaps(batch.bounds) || used == Device::kMaxRooms) continue;
        centres[used] = Vec4(room.Centre(), 0);
        // Half sizes go with the centre: a room of 6 by 3 by 4 is sent as 3, 1.5 and 2.
        halfSizes[used] = Vec4(room.Size() / 2.0f, 0);
        ++used;
    }
    program.Set("whollyIndoors", batch.indoors ? 1.0f : 0.0f);
    program.Set("roomCentres", centres);
    program.Set("roomHalfSizes", halfSizes);
}

}  // namespace tallowin
