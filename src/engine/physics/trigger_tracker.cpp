/*
 * Turns a step's collider changes into enter, stay and exit events. Pairs persist between calls of
 * Update: those with a changed collider are cleared and searched for again, while the others go on
 * overlapping without a test.
 */
#include "engine/physics/trigger_tracker.h"

#include <algorithm>

namespace tallowin {
namespace {

bool Meet(const ColliderProxy& a, const ColliderProxy& b) {
    // Two colliders that both lack a body are not of the same body, hence the test for null.
    if (&a == &b || (a.body && a.body == b.body)) return false;
    if (!a.SetsOffTriggers() && !b.SetsOffTriggers()) return false;
    return std::ranges::any_of(a.pieces, [&b](const Convex& piece) { return b.Overlaps(piece); });
}

}  // namespace

std::vector<TriggerEvent> TriggerTracker::Update(std::span<const ColliderChange> changes) {
    // A collider noted twice is the same proxy both times: nothing comes or goes within a step.
    std::vector<std::pair<std::uint64_t, const ColliderProxy*>> changed;
    for (const ColliderChange& change : changes) changed.emplace_back(change.serial, change.proxy);
    std::ranges::sort(changed);
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    const auto isChanged = [&changed](std::uint64_t serial) {
        return std::ranges::binary_search(changed, serial, {}, &std::pair<std::uint64_t, const ColliderProxy*>::first);
    };

    for (auto& [serials, pair] : pairs) {
        if (isChanged(serials.first) || isChanged(serials.second)) pair.overlapping = false;
    }
    for (const auto& [serial, proxy] : changed) {
        if (proxy && !proxy->pieces.empty()) FindPairsOf(*proxy);
    }

    std::vector<TriggerEvent> events;
    for (auto& [serials, pair] : pairs) {
        if (!pair.first || !pair.second) continue;
        const auto add = [&events, &pair = pair](void (Component::*hook)(Collider&)) {
            events.push_back({hook, pair.first.Get(), pair.second.Get()});
        };
        // A new pair gives Enter and Stay in the same step, then Stay alone, and Exit once when it
        // no longer overlaps, after which it is erased.
        if (!std::exchange(pair.announced, true)) add(&Component::OnTriggerEnter);
        add(pair.overlapping ? &Component::OnTriggerStay : &Component::OnTriggerExit);
    }
    std::erase_if(pairs, [](const auto& entry) { return !entry.second.overlapping; });
    return events;
}

void TriggerTracker::FindPairsOf(const ColliderProxy& proxy) {
    const LayerMask mask = index.CollidingLayers(proxy.layer);
    // One of a pair must be a trigger and one must set triggers off, so the search is confined to
    // colliders that can supply what this one lacks.
    const ColliderIndex::Proxies others = proxy.isTrigger ? index.Within(proxy.bounds, mask, Triggers::Include)
                                          : proxy.SetsOffTriggers()
                                              ? index.TriggersWithin(proxy.bounds, mask)
                                              : index.SettingOffTriggersWithin(proxy.bounds, mask);
    for (const ColliderProxy* other : others) {
        if (!Meet(proxy, *other)) continue;
        // Putting the lower serial first gives one key from either side: 9 finding 4 and 4 finding
        // 9 both reach (4, 9), and a known pair stays announced.
        const ColliderProxy& first = proxy.serial < other->serial ? proxy : *other;
        const ColliderProxy& second = proxy.serial < other->serial ? *other : proxy;
        const auto entry =
            pairs.try_emplace({first.serial, second.serial}, Pair{first.collider, second.collider}).first;
        entry->second.overlapping = true;
    }
}

}  // namespace tallowin
