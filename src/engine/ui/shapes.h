// The white shapes that widgets are tinted from. Each is drawn once for the pixel size it is shown at, so it is sharp
// in any window, and lies in the atlas that the letters use, so that a whole screen is one draw call.
#pragma once

#include <map>
#include <tuple>

#include "engine/render/texture.h"
#include "engine/ui/icon.h"

namespace tallowin {

class Shapes {
public:
    // A round shape is only its top left corner, to be mirrored, and then a straight band of this many pixels, to be
    // stretched.
    static constexpr int kBand = 2;
    // Clear pixels outside it, which keep its edge smooth when it is turned or scaled.
    static constexpr int kRim = 1;

    // All lengths in pixels.
    const Sprite& Disc(int radius);
    const Sprite& Ring(int radius, int thickness);
    // Fades out over the outer `blur` pixels of its radius.
    const Sprite& Glow(int radius, int blur);
    const Sprite& Picture(Icon icon, int side);

    // When the atlas has begun a new page, what is on the screen is best drawn into that one again. Whoever keeps
    // sprites from it lets go of them when the edition changes.
    void FollowAtlas();
    int Edition() const { return edition; }

private:
    enum class Kind { Disc, Ring, Glow, Icon };
    using Key = std::tuple<Kind, int, int>;

    // `coverage` is given how far a pixel lies inside the edge.
    template <class Coverage>
    const Sprite& Round(Key key, int radius, Coverage coverage);
    // `coverage` is given a pixel's place from the middle, y up.
    template <class Coverage>
    const Sprite& Square(Key key, int side, Coverage coverage);

    std::map<Key, Sprite> made;
    int pagesSeen = 1;
    int edition = 0;
    bool justMoved = false;
};

}  // namespace tallowin
