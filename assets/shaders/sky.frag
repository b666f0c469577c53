// The sky: pale at the horizon, quickly deepening above it.
#include "srgb.glsl"

uniform vec3 zenith;
uniform vec3 horizon;
in vec3 direction;
out vec4 pixel;

void main() {
    float low = 1.0 - max(normalize(direction).y, 0.0);
    pixel = vec4(ToScreen(mix(zenith, horizon, low * low * low * low)), 1.0);
}
