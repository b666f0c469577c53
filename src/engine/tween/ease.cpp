/*
 * Works out each curve as a closed formula of the time, or of the time left for the curves that
 * slow down.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/scene/math.h"

namespace tallowin {

float Evaluate(Ease ease, float time) {
    constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
    // Both ends are returned exactly, without rounding, because tweens test for a way of exactly
    // 1.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    const float left = 1 - time;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return time * time;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return time < 0.5f ? 2 * time * time : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutSine: return (1 - std::cos(kPi * time)) / 2;
        // At time 0.4 this is 0.16 * (1.081 - 1.702), about -0.1.
        case Ease::InBack: return time * time * ((kOvershoot + 1) * time - kOvershoot);
        case Ease::OutBack: return 1 - Evaluate(Ease::InBack, left);
    }
    return time;
}

}  // namespace tallowin
