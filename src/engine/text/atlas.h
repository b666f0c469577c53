// Packs small pictures into shared textures, so that many of them are drawn in one call. A full page is simply left
// to the sprites that lie on it: they stay valid, and the page is freed with the last of them.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace tallowin {

class Atlas {
public:
    static constexpr int kPageSide = 1024;

    explicit Atlas(Texture::Mipmaps mipmaps = Texture::Mipmaps::No,
                   Texture::Channels channels = Texture::Channels::Rgba)
        : mipmaps(mipmaps), channels(channels) {}

    // Clear pixels surround every picture. One too large to share a page gets a texture of its own; an empty one
    // gives an empty sprite.
    Sprite Add(const Bitmap& picture);
    // How many pages were ever begun.
    int PagesBegun() const { return pagesBegun; }

private:
    // A row of pictures of about one height, filled from the left.
    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
    };

    Shelf* FindShelf(IVec2 cell);

    Texture::Mipmaps mipmaps;
    Texture::Channels channels;
    std::shared_ptr<Texture> page;
    std::vector<Shelf> shelves;
    int pagesBegun = 0;
};

}  // namespace tallowin
