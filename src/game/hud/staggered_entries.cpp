/*
 * Hides a list's children and queues them, then reveals one per frame tick, skipping those
 * destroyed meanwhile, and stops ticking once the queue is empty.
 */
#include "game/hud/staggered_entries.h"

namespace tallowin {

void StaggeredEntries::Begin(SceneObject& list) {
    auto& stagger = list.FindOrAdd<StaggeredEntries>();
    // A list filled anew may still have entries waiting from its last run.
    stagger.waiting.clear();
    for (SceneObject* child : list.Children()) {
        Widget& entry = Widget::Of(*child);
        entry.SetHidden(true);
        stagger.waiting.emplace_back(entry);
    }
    stagger.SetFrameTicking(true);
}

void StaggeredEntries::FrameTick() {
    while (!waiting.empty() && !waiting.front()) waiting.pop_front();
    if (waiting.empty()) return SetFrameTicking(false);
    // The queue waits untouched until the list is shown.
    if (!Widget::Of(*this).IsShown()) return;
    waiting.front()->SetHidden(false);
    waiting.pop_front();
}

}  // namespace tallowin
