// Copies the world to the screen. Smoothing finds which way an edge runs through each pixel and blurs along it.

uniform sampler2D world;
uniform vec2 texel;
in vec2 point;
out vec4 pixel;

const float kLongestBlur = 3.0;
const float kFaintestEdge = 0.03;

float BrightnessAt(float x, float y) {
    return dot(textureLod(world, point + vec2(x, y) * texel, 0.0).rgb, vec3(0.3, 0.55, 0.15));
}

vec3 ColorAt(vec2 offset) {
    return textureLod(world, point + offset * texel, 0.0).rgb;
}

void main() {
#if SMOOTHED
    float rising = BrightnessAt(0.5, 0.5) - BrightnessAt(-0.5, -0.5);
    float falling = BrightnessAt(0.5, -0.5) - BrightnessAt(-0.5, 0.5);
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    // The nearer an edge is to level or upright, the longer its steps, and the farther the blur has to reach.
    vec2 reach = along / (min(size.x, size.y) + max(size.x, size.y) / kLongestBlur + kFaintestEdge) * 0.5;
    pixel = vec4((ColorAt(reach) + ColorAt(-reach)) * 0.5, 1.0);
#else
    pixel = vec4(ColorAt(vec2(0.0)), 1.0);
#endif
}
