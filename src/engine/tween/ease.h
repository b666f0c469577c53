// The curves a tween can follow.
#pragma once

namespace tallowin {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack };

// Maps a share of the time, 0 to 1, to a share of the way. The "back" curves overshoot.
float Evaluate(Ease ease, float time);

}  // namespace tallowin
