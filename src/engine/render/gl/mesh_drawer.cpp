/*
 * Draws each batch of meshes with one instanced call, streaming the tints and matrices of its
 * instances into a shared buffer.
 */
#include "engine/render/gl/mesh_drawer.h"

#include "engine/render/gl/vertex_layout.h"

namespace tallowin {

void MeshDrawer::Draw(const MeshBatch& batch, Program& program) {
    device.BindMesh(*batch.mesh);
    Fill(GL_ARRAY_BUFFER, instances, batch.instances, GL_STREAM_DRAW);
    // These land in the vertex array of the mesh just bound, beside its own attributes, and are
    // read once per instance thanks to the divisor of 1.
    PointAttribute<MeshInstance>(kTintAttribute, 3, offsetof(MeshInstance, tint));
    glVertexAttribDivisor(kTintAttribute, 1);
    for (GLuint row = 0; row < 3; ++row) {
        PointAttribute<MeshInstance>(kToWorldAttribute + row, 4, offsetof(MeshInstance, toWorld) + row * sizeof(Vec4));
        glVertexAttribDivisor(kToWorldAttribute + row, 1);
    }
    program.Set("skin", batch.skin);
    // Mirroring reverses the winding of triangles, so without this culling would remove the front
    // faces.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    device.CountAs(batch.kind);
    device.DrawIndexed(batch.section.first, batch.section.count, batch.instances.size());
}

void MeshDrawer::DrawShapes(std::span<const MeshBatch> batches, const Mat4& worldToClip) {
    for (const MeshBatch& batch : batches) {
        Program& program = device.UseProgram("shape", {.skinned = !batch.skin.empty()});
        program.Set("worldToClip", worldToClip);
        Draw(batch, program);
    }
}

}  // namespace tallowin
