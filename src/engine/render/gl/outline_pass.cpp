/*
 * Draws lines round outlined objects with the help of the stencil. It first gathers the shapes and
 * strokes of the renderers in sight, then marks the pixels that the shapes cover, and lastly draws
 * the strokes where there is no mark, so they show only outside the shapes.
 */
#include "engine/render/gl/outline_pass.h"

#include "engine/render/outline.h"

namespace tallowin {
namespace {

std::vector<MeshRenderer*> OutlinedBy(const Outline& outline) {
    const SceneObject& object = outline.Object();
    std::vector<MeshRenderer*> renderers = object.FindAllInChildren<MeshRenderer>();
    // An object with a renderer of its own is outlined by that alone; otherwise all the renderers
    // below it count.
    if (object.Find<MeshRenderer>()) {
        std::erase_if(renderers, [&](const MeshRenderer* renderer) { return &renderer->Object() != &object; });
    }
    return renderers;
}

}  // namespace

void OutlinePass::Draw(const Vantage& view, const Visibility& visibility) {
    silhouettes.DropUnused();
    DrawList shapes;
    FlatList onTop;
    FlatList inDepth;
    for (const Outline& outline : RenderScene::Get().outlines) {
        for (const MeshRenderer* renderer : OutlinedBy(outline)) {
            if (!renderer->IsLive() || !view.Shows(*renderer) || !visibility.Sees(renderer->WorldBounds())) continue;
            const MeshDraw draw = MeshDraw::Of(*renderer);
            shapes.Add(draw);
            FlatList& strokes = outline.mode == Outline::Mode::All ? onTop : inDepth;
            silhouettes.For(draw.mesh).Stroke(strokes, draw, view, outline.width, outline.color);
        }
    }
    if (shapes.IsEmpty()) return;

    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // Depth is not tested, so hidden parts of a shape are marked too and keep strokes out.
    DrawState{.writesColor = false, .cullsBackFaces = true}.Apply();
    meshes.DrawShapes(shapes.opaque, view.worldToClip);
    meshes.DrawShapes(shapes.onSurfaces, view.worldToClip);
    meshes.DrawShapes(shapes.transparent, view.worldToClip);

    // Strokes mark their pixels too, so a see-through colour is not laid twice where they overlap.
    glStencilFunc(GL_NOTEQUAL, 1, ~0u);
    // Drawn first, so these win the pixels where both kinds overlap.
    flats.Draw(onTop, view, kOnTop);
    flats.Draw(inDepth, view, kBlended);
    glDisable(GL_STENCIL_TEST);
}

}  // namespace tallowin
