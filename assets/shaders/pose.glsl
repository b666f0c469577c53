// Where a mesh vertex is in the world: by its instance's matrix, or by its bones.

layout(location = 0) in vec3 position;

#if SKINNED
layout(location = 4) in vec4 bones;
layout(location = 5) in vec4 weights;
uniform mat3x4 skin[MAX_BONES];
#else
layout(location = 7) in mat3x4 toWorld;
#endif

// The matrix's rows, so it multiplies from the right: vec4(position, 1.0) * Pose().
mat3x4 Pose() {
#if SKINNED
    ivec4 bone = ivec4(bones);
    return skin[bone.x] * weights.x + skin[bone.y] * weights.y + skin[bone.z] * weights.z + skin[bone.w] * weights.w;
#else
    return toWorld;
#endif
}
