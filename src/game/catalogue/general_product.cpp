/*
 * Finds the model and picture of a catalogue entry by name and keeps each after its first
 * successful load. The cached members are mutable because entries are handed around as const. A
 * load that throws FatalError becomes a warning and an empty result, so one missing asset does not
 * stop the game.
 */
#include "game/catalogue/general_product.h"

#include "engine/assets/assets.h"
#include "platform/fatal_error.h"
#include "platform/log.h"

namespace tallowin {
namespace {

// baseProductsPath stands for models/products/ and baseSpritePath for textures/products/.
std::string AssetName(std::string_view resourceName) {
    return fmt::format("products/{}", resourceName);
}

}  // namespace

const Model* GeneralProduct::ProductPrefab() const {
    if (loadedPrefab) return loadedPrefab;
    Log::Info("load Prefab from path: {}{}", baseProductsPath, productPrefabName);
    try {
        // A failure leaves the pointer null, so the next call tries again and warns again.
        loadedPrefab = &Assets::Get().GetModel(ModelName());
    } catch (const FatalError& error) {
        Log::Warning("No template {}{}: {}", baseProductsPath, productPrefabName, error.what());
    }
    return loadedPrefab;
}

Sprite GeneralProduct::ProductSprite() const {
    if (loadedSprite) return loadedSprite;
    try {
        loadedSprite = Assets::Get().Picture(AssetName(spritePathName));
    } catch (const FatalError& error) {
        Log::Warning("No picture {}{}: {}", baseSpritePath, spritePathName, error.what());
    }
    return loadedSprite;
}

void GeneralProduct::PreloadModel() const {
    Assets& assets = Assets::Get();
    // The file is looked up first, so a missing model is passed over here without a warning and is
    // reported when ProductPrefab asks for it.
    if (assets.Exists(fmt::format("models/{}.glb", ModelName()))) assets.Preload(ModelName());
}

std::string GeneralProduct::ModelName() const {
    return AssetName(productPrefabName);
}

}  // namespace tallowin
