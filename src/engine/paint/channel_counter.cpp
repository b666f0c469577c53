#include "engine/paint/channel_counter.h"

#include <bit>

namespace tallowin {
namespace {

// A run's four counts are kept in the four bytes of one word, so it may be no longer than a byte can count.
constexpr std::uint32_t kLongestRun = 255;
constexpr std::uint32_t kLowBitOfEachByte = 0x01010101;
constexpr int kHalfWayBit = 7;

}  // namespace

Vec4 ChannelCounter::Shares() {
    if (countedRevision != texture->Revision()) {
        Count();
        Updated.Raise();
    }
    return shares;
}

void ChannelCounter::FindRuns() {
    const IVec2 size = texture->size;
    std::uint32_t index = 0;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x, ++index) {
            if (!IsInPaintArea(mask.get(), {x, y}, size)) continue;
            const bool goesOn = !runs.empty() && runs.back().first + runs.back().count == index;
            if (!goesOn || runs.back().count == kLongestRun) runs.push_back({.first = index});
            ++runs.back().count;
            ++texelsInArea;
        }
    }
}

void ChannelCounter::Count() {
    if (runs.empty()) FindRuns();
    countedRevision = texture->Revision();
    glm::uvec4 set{};
    // A texture that is all one colour, as a stat leaves it, has nothing to count.
    bool uniform = true;
    for (int channel = 0; channel < 4 && uniform; ++channel) {
        const std::optional<std::uint8_t> value = texture->UniformValue(channel);
        uniform = value.has_value();
        if (uniform) set[channel] = *value >> kHalfWayBit ? texelsInArea : 0;
    }
    if (uniform) {
        shares = Vec4(set) / static_cast<float>(std::max(texelsInArea, 1u));
        return;
    }
    set = {};
    const std::span<const Rgba> texels = texture->Current()->Pixels().pixels;
    for (const Run& run : runs) {
        std::uint32_t counts = 0;
        for (const Rgba& texel : texels.subspan(run.first, run.count)) {
            counts += (std::bit_cast<std::uint32_t>(texel) >> kHalfWayBit) & kLowBitOfEachByte;
        }
        const auto byChannel = std::bit_cast<Rgba>(counts);
        set += glm::uvec4(byChannel.r, byChannel.g, byChannel.b, byChannel.a);
    }
    shares = Vec4(set) / static_cast<float>(std::max(texelsInArea, 1u));
}

}  // namespace tallowin
