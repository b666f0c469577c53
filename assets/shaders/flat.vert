// Unlit triangles, in the world or on the screen.

layout(location = 0) in vec4 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 toClip;
out vec2 texturePoint;
out vec4 tint;

void main() {
    gl_Position = toClip * position;
    texturePoint = uv;
    tint = color;
}
