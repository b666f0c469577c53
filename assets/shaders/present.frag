// Copies the world to the screen. Smoothing finds which way an edge runs through each pixel and blurs along it; it
// needs the world to be of the screen's size.

uniform sampler2D world;
uniform vec2 texel;
in vec2 point;
out vec4 pixel;

const vec2 kBrightness = vec2(0.35, 0.65);  // Of red and green.
const float kLetteringAlpha = 0.8;
const float kLongestBlur = 3.0;
const float kFaintestEdge = 0.03;

// Unfiltered, which costs a software rasteriser a third as much.
vec4 Neighbour(int x, int y) {
    ivec2 at = clamp(ivec2(gl_FragCoord.xy) + ivec2(x, y), ivec2(0), textureSize(world, 0) - 1);
    return texelFetch(world, at, 0);
}

vec3 ColorAt(vec2 offset) {
    return textureLod(world, point + offset * texel, 0.0).rgb;
}

void main() {
#if SMOOTHED
    vec4 upRight = Neighbour(1, 1);
    vec4 downLeft = Neighbour(-1, -1);
    vec4 downRight = Neighbour(1, -1);
    vec4 upLeft = Neighbour(-1, 1);
    float rising = dot(upRight.rg - downLeft.rg, kBrightness);
    float falling = dot(downRight.rg - upLeft.rg, kBrightness);
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    // The nearer an edge is to level or upright, the longer its steps, and the farther the blur has to reach.
    vec2 reach = along / (min(size.x, size.y) + max(size.x, size.y) / kLongestBlur + kFaintestEdge) * 0.5;
    // Lettering has lowered the alpha where it lies, and is smooth already.
    reach *= smoothstep(kLetteringAlpha, 1.0, upRight.a * downLeft.a * downRight.a * upLeft.a);
    pixel = vec4((ColorAt(reach) + ColorAt(-reach)) * 0.5, 1.0);
#else
    pixel = vec4(ColorAt(vec2(0.0)), 1.0);
#endif
}
