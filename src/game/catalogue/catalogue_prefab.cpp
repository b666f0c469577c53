#include "game/catalogue/catalogue_prefab.h"

#include "engine/assets/assets.h"
#include "game/catalogue/product_manager.h"

namespace tallowin {

Catalogue& BuildCatalogue(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Catalogue");
    auto& catalogue = object.Add<Catalogue>([](std::string_view name) { return Assets::Get().Data(name); });
    object.Add<ProductManager>().LicensedProducts = PointersTo(catalogue.Licenses());
    return catalogue;
}

}  // namespace tallowin
