// Components that make copies of one prefab differ: each draws a material, or one of several parts, on its first frame.
#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace tallowin {

class ApplyRandomMaterial : public Component {
public:
    std::vector<Ref<MeshRenderer>> renderers;
    std::vector<MaterialPtr> materialsOptions;

    void OnFirstFrame() override;
};

class RandomActiveGameObject : public Component {
public:
    std::vector<Ref<SceneObject>> objects;

    void OnFirstFrame() override;
};

}  // namespace tallowin
