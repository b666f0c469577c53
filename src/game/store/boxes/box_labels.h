// Prints the picture of what a box holds on its two long sides. Boxes of one item share the mesh and the material, and
// so are drawn together.
#pragma once

#include <map>

#include "engine/render/mesh.h"
#include "game/core/singleton.h"

namespace tallowin {

class CardboxGeneral;
class GeneralProduct;
struct BoxTemplate;

class BoxLabels : public Singleton<BoxLabels> {
public:
    // Replaces the picture that the box had.
    void Print(CardboxGeneral& box, const GeneralProduct& item);

private:
    MeshPtr MeshFor(const CardboxGeneral& box);
    MaterialPtr MaterialFor(const GeneralProduct& item);

    std::map<const BoxTemplate*, MeshPtr> meshes;
    std::map<const GeneralProduct*, MaterialPtr> materials;
};

}  // namespace tallowin
