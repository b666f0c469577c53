/*
 * Places each picture on the first shelf of matching height with room left, and begins a page when
 * no shelf will do. The shelves describe the current page alone, so they are cleared whenever a
 * page is begun. Add turns the picture's place into a share of the page's side.
 */
#include "engine/text/atlas.h"

namespace tallowin {
namespace {

constexpr int kGap = 2;
// Wide enough that neighbours stay apart in the first few mipmaps.
constexpr int kMipmapGap = 12;
// Heights round up to this, so that similar pictures share a shelf.
constexpr int kShelfStep = 8;
constexpr int kLargestShared = Atlas::kPageSide / 2;

}  // namespace

Sprite Atlas::Add(const Bitmap& picture) {
    if (picture.pixels.empty()) return {};
    if (picture.size.x > kLargestShared || picture.size.y > kLargestShared)
        return {std::make_shared<Texture>(picture, mipmaps, channels)};

    const int gap = mipmaps == Texture::Mipmaps::Yes ? kMipmapGap : kGap;
    // With a gap of 2, a picture of 20 by 21 takes a cell of 22 by 24: 23 rounds up to the next
    // multiple of 8.
    const IVec2 cell{picture.size.x + gap, (picture.size.y + gap + kShelfStep - 1) / kShelfStep * kShelfStep};
    Shelf* shelf = page ? FindShelf(cell) : nullptr;
    if (!shelf) {
        page = std::make_shared<Texture>(Bitmap(IVec2(kPageSide)), mipmaps, channels);
        shelves.clear();
        ++pagesBegun;
        // This finds room on the bare page, since no shared picture exceeds half its side.
        shelf = FindShelf(cell);
    }

    // Half the gap lies on each side of the picture.
    const IVec2 corner = IVec2(shelf->filled, shelf->top) + gap / 2;
    shelf->filled += cell.x;
    page->Write(corner, picture);
    return {page, {Vec2(corner) / Vec2(kPageSide), Vec2(corner + picture.size) / Vec2(kPageSide)}};
}

Atlas::Shelf* Atlas::FindShelf(IVec2 cell) {
    for (Shelf& shelf : shelves) {
        if (shelf.height == cell.y && shelf.filled + cell.x <= kPageSide) return &shelf;
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + cell.y > kPageSide) return nullptr;
    return &shelves.emplace_back(Shelf{.top = top, .height = cell.y});
}

}  // namespace tallowin
