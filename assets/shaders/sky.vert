// Covers the screen at the far plane and tells each pixel which way it looks.
#include "screen_triangle.glsl"

uniform mat4 clipToDirection;
out vec3 direction;

void main() {
    gl_Position = vec4(ScreenCorner(), 1.0, 1.0);
    direction = (clipToDirection * gl_Position).xyz;
}
