// A mesh's shape alone, for the shadow map and the outlines' stencil.
#include "pose.glsl"

uniform mat4 worldToClip;

void main() {
    gl_Position = worldToClip * vec4(vec4(position, 1.0) * Pose(), 1.0);
}
