// Lays the drawn world over the whole screen.
#include "screen_triangle.glsl"

out vec2 point;

void main() {
    gl_Position = vec4(ScreenCorner(), 0.0, 1.0);
    point = gl_Position.xy * 0.5 + 0.5;
}
