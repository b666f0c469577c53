// Which channel of a coat's mask pulses, to show the player what is left to do.
#pragma once

namespace tallowin {

enum class MaskHighlightMode { None, DirtMask, HairMask };

}  // namespace tallowin
