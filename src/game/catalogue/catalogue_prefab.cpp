#include "game/catalogue/catalogue_prefab.h"

#include "engine/assets/assets.h"
#include "game/catalogue/product_manager.h"

namespace tallowin {

Catalogue& BuildCatalogue(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Catalogue");
    auto& catalogue = object.Add<Catalogue>([](std::string_view name) { return Assets::Get().Data(name); });
    object.Add<ProductManager>().LicensedProducts = PointersTo(catalogue.Licenses());
    // A stocked store has most products on its shelves from the first frame: their models are read while the rest of
    // the world is built, rather than one after another as the shelves are filled.
    for (const ProductLicenseData& license : catalogue.Licenses()) {
        for (const GeneralProduct* product : license.licensedProducts) product->PreloadModel();
    }
    return catalogue;
}

}  // namespace tallowin
