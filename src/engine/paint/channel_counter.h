// Tells, for each channel of a paintable texture, which share of the texels in an area is at least half set. It counts
// again late in a frame that changed the texture, or sooner if it is asked.
#pragma once

#include "engine/paint/paintable.h"
#include "engine/scene/event.h"

namespace tallowin {

class ChannelCounter : public Component {
public:
    Ref<PaintableTexture> texture;
    // Only the texels where its red is set are counted. Read at the first count.
    std::shared_ptr<const Texture> mask;

    Event<> Updated;

    // Red, green, blue and alpha, each from 0 to 1.
    Vec4 Shares();

    void LateTick() override { Shares(); }

private:
    // Texels of the area that follow one another in memory.
    struct Run {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    void FindRuns();
    void Count();

    std::vector<Run> runs;
    std::uint32_t texelsInArea = 0;
    std::uint64_t countedRevision = 0;
    Vec4 shares{};
};

}  // namespace tallowin
