// Turns the scene into what one view has to draw, in the order it is drawn.
#pragma once

#include <functional>

#include "engine/render/frame/draw_list.h"
#include "engine/render/frame/flat_list.h"
#include "engine/render/frame/lighting.h"
#include "engine/render/frame/scenery_batches.h"
#include "engine/render/frame/stand_ins.h"
#include "engine/render/frame/visibility.h"

namespace tallowin {

struct ViewContents {
    DrawList meshes;
    // What lies on surfaces, and so goes before the glass: contact shadows, lines and pictures.
    FlatList decals;
    FlatList lettering;
    FlatList particles;

    bool IsEmpty() const { return meshes.IsEmpty() && decals.IsEmpty() && lettering.IsEmpty() && particles.IsEmpty(); }
};

class FrameBuilder {
public:
    FrameBuilder();

    ViewContents Build(const Vantage& view, const Visibility& visibility, const Lighting& lighting);
    // See SceneryBatches::LetGoOfUploaded.
    void LetGoOfUploaded(const std::function<bool(const Mesh&)>& isUploaded) { scenery.LetGoOfUploaded(isUploaded); }

private:
    void AddMeshes(ViewContents& contents, const Vantage& view, const Visibility& visibility, const Lighting& lighting);
    void AddContactShadow(FlatList& decals, const MeshRenderer& renderer, const Lighting& lighting) const;
    void AddParticles(FlatList& flats, const Vantage& view, const Lighting& lighting) const;

    StandIns standIns;
    SceneryBatches scenery;
    std::shared_ptr<Texture> softDot;
};

}  // namespace tallowin
