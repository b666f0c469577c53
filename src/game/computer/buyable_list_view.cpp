/*
 * Makes one entry per buyable from the template, lets each fill itself in, and remembers them so
 * that UpdateState can refresh them later.
 */
#include "game/computer/buyable_list_view.h"

#include "engine/scene/scene.h"
#include "game/core/interfaces.h"

namespace tallowin {

void BuyableListView::Init(const std::vector<const IBuyable*>& buyables) {
    updatables.clear();
    Scene::Spawn([&] {
        for (const IBuyable* buyable : buyables) {
            SceneObject& entry = entryTemplate(*ProductParent);
            IUpdatable* updatable = entry.Find<IUpdatable>();
            // An entry without the component stays on screen but is not remembered, so UpdateState
            // can fetch the component without a check.
            if (!updatable) continue;
            updatable->Init(*buyable);
            updatables.emplace_back(entry);
        }
    });
}

void BuyableListView::UpdateState() {
    for (const Ref<SceneObject>& entry : updatables) entry->Get<IUpdatable>().UpdateState();
    if (ResetScrollY) ContentCotainer->ScrollToStart();
}

}  // namespace tallowin
