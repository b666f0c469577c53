// A catalogue item's picture on a screen. Its file is read only when it is first drawn, and it is drawn from the
// letters' atlas at the size it is shown, so a screen full of pictures is still one draw call.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/render/texture.h"
#include "engine/ui/builders.h"
#include "game/core/singleton.h"

namespace tallowin {

class GeneralProduct;

// Keeps the copies that lie in the atlas, for all the screens.
class ProductPictureCache : public Singleton<ProductPictureCache> {
public:
    // Empty for an item without a picture. `side` is in pixels.
    const Sprite& Get(const GeneralProduct& product, int side, int atlasEdition);

private:
    std::map<std::pair<std::string, int>, Sprite> copies;
    int edition = 0;
};

class ProductPicture final : public Element<ProductPicture>, public Graphic {
public:
    // Null shows nothing.
    const GeneralProduct* product = nullptr;

    void Draw(Painter& painter, Rect area) override;
};

ProductPicture& AddProductPicture(UiParent parent, float side);

}  // namespace tallowin
