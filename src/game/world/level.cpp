/*
 * Makes the fixed part of the world: the two large models, the sun and the navigation surface,
 * handed back together as references. PreloadLevel can be called well ahead to give the reading a
 * head start, and BuildLevel calls it too, so it also works without that.
 */
#include "game/world/level.h"

#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/layers.h"

namespace tallowin {
namespace {

// High, from the street and the left, so that the store's front is lit.
const Vec3 kSunAngles{44, 32, 0};

void NameLayers(Assets& assets) {
    assets.NameLayer("interactable", kInteractableLayer);
    assets.NameLayer("wall", kWallLayer);
    assets.NameLayer("floor", kFloorLayer);
    assets.NameLayer("boundary", kBoundaryLayer);
    assets.NameLayer("parking_wall", kParkingWallLayer);
}

SceneObject& BuildScenery(const std::string& model, SceneObject* parent) {
    SceneObject& scenery = Assets::Get().Instantiate(model, parent);
    // Covers what the model holds now; objects hung below it later are not marked.
    for (MeshRenderer* renderer : scenery.FindAllInChildren<MeshRenderer>()) renderer->isStatic = true;
    return scenery;
}

}  // namespace

void PreloadLevel() {
    Assets::Get().Preload("lot");
    Assets::Get().Preload("store");
}

Level BuildLevel() {
    Assets& assets = Assets::Get();
    // Comes before either model is instantiated, so that the layer names are known by then.
    NameLayers(assets);
    PreloadLevel();

    SceneObject& lot = BuildScenery("lot", nullptr);
    SceneObject& store = BuildScenery("store", nullptr);

    auto& sun = Scene::Get().Add("sun").Add<Sun>();
    sun.Object().SetEuler(kSunAngles);

    auto& surface = Scene::Get().Add("navigation").Add<NavMeshSurface>();
    // The interactable and boundary layers are left out, so what lies on them does not shape the
    // mesh.
    surface.layers = MaskOf(kDefaultLayer, kWallLayer, kFloorLayer, kParkingWallLayer);
    return {lot, store, sun, surface};
}

SceneObject& PlaceFixture(const std::string& model, SceneObject& point) {
    return BuildScenery(model, &point);
}

}  // namespace tallowin
