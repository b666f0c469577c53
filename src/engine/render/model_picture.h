// What goes into a picture of a model, and from where it is taken.
#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace tallowin {

struct Vantage;

struct ModelPicture {
    struct Piece {
        MeshPtr mesh;
        std::vector<MaterialPtr> materials;
        Mat4 matrix{1};
    };

    // The meshes at and below an object that are switched on within it, in its own space. Skinned ones are at rest.
    static ModelPicture Of(const SceneObject& root);

    // The view that fills the frame with the pieces.
    Vantage FramedView() const;

    std::vector<Piece> pieces;
    IVec2 size{256, 256};
    // Degrees round from the model's front (+Z), and down from the level.
    float turn = 30;
    float tilt = 18;
};

}  // namespace tallowin
