// Every scene object is on one of 32 layers, which queries, collisions and cameras select by mask. The engine gives
// meaning to two; the game names the rest.
#pragma once

#include <cstdint>

namespace tallowin {

using Layer = int;
using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr Layer kDefaultLayer = 0;
inline constexpr Layer kUiLayer = 5;
inline constexpr LayerMask kAllLayers = ~LayerMask{};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return (LayerMask{} | ... | (LayerMask{1} << layers));
}

constexpr bool HasLayer(LayerMask mask, Layer layer) {
    return (mask & MaskOf(layer)) != 0;
}

}  // namespace tallowin
