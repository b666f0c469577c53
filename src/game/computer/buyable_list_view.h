// A scrolling list of things that are bought at once, each of which looks after its own state.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/builders.h"

namespace tallowin {

class IBuyable;

class BuyableListView : public Component {
public:
    Ref<SceneObject> ProductParent;
    // What it makes should have an IUpdatable component.
    std::function<SceneObject&(UiParent)> entryTemplate;
    Ref<ScrollView> ContentCotainer;
    bool ResetScrollY = false;

    void Init(const std::vector<const IBuyable*>& buyables);
    void UpdateState();

private:
    std::vector<Ref<SceneObject>> updatables;
};

}  // namespace tallowin
