// Remembers which colliders are in which triggers. Only those that have changed are tested again.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "engine/physics/collider_index.h"

namespace tallowin {

struct TriggerEvent {
    void (Component::*hook)(Collider&);
    Collider* first;
    Collider* second;
};

class TriggerTracker {
public:
    explicit TriggerTracker(const ColliderIndex& index) : index(index) {}

    // One step's events, in the creation order of the pairs.
    std::vector<TriggerEvent> Update(std::span<const ColliderChange> changes);

private:
    struct Pair {
        // The older collider comes first.
        Ref<Collider> first;
        Ref<Collider> second;
        bool overlapping = true;
        bool announced = false;
    };

    void FindPairsOf(const ColliderProxy& proxy);

    const ColliderIndex& index;
    std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> pairs;  // By serials.
};

}  // namespace tallowin
