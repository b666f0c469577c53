#include "engine/render/texture.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace tallowin {

void Texture::Write(IVec2 corner, const Bitmap& patch) {
    const Region written{corner, corner + patch.size};
    if (written.IsEmpty()) return;
    assert(corner.x >= 0 && corner.y >= 0 && written.max.x <= Size().x && written.max.y <= Size().y);
    Bitmap& pixels = Edit(written);
    for (int y = 0; y < patch.size.y; ++y)
        std::copy_n(&patch.At(0, y), patch.size.x, &pixels.At(corner.x, corner.y + y));
}

Bitmap& Texture::Edit(Region region) {
    if (region.IsEmpty()) return bitmap;
    changed = changed.IsEmpty() ? region : Region{glm::min(changed.min, region.min), glm::max(changed.max, region.max)};
    return bitmap;
}

Texture::Region Texture::TakeChanges() {
    return std::exchange(changed, {});
}

}  // namespace tallowin
