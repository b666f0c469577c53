/*
 * Answers which colliders lie near a box or a ray, from three Bullet bounding trees: solids,
 * triggers that set off others, and the remaining triggers. Add, MarkMoved and MarkAltered put a
 * proxy on the stale list, and Sync refits what is listed, so a query sees colliders as the last
 * Sync left them. Each refit or removal also notes what the proxy was before, and TakeChanges
 * merges those notes into one per collider. Proxies live in a map whose entries keep their
 * address, which lets leaves, colliders and notes point at them.
 */
#include "engine/physics/collider_index.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"

namespace tallowin {
namespace {

// A collider that has moved gets this much play, so that most of its further moves leave the tree alone.
constexpr float kMovePlay = 0.15f;

// The trees never rebalance: filled row by row, as shelves are, they would grow into lists.
std::uint64_t Scrambled(std::uint64_t serial) {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    // The product wraps at 64 bits, and an odd factor keeps different serials different, so the
    // order has no ties. Serials 1, 2 and 3 come out as 2, 1, 3, since twice the constant wraps to
    // 0x3C6EF372FE94F82A.
    return serial * kGoldenRatio;
}

btDbvtVolume ToVolume(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

class Collector : public btDbvt::ICollide {
public:
    explicit Collector(LayerMask mask) : mask(mask) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        // Refit hands the proxy's address to insert, so that is what each leaf carries.
        const auto* proxy = static_cast<const ColliderProxy*>(leaf->data);
        if (HasLayer(mask, proxy->layer)) found.push_back(proxy);
    }

    ColliderIndex::Proxies Take() {
        // Leaves are met in an order that depends on the tree's shape; sorting by serial gives
        // creation order. The list is moved out, so a collector serves one query.
        std::ranges::sort(found, {}, &ColliderProxy::serial);
        return std::move(found);
    }
    // Without those that only their play has brought in.
    ColliderIndex::Proxies TakeWithin(const Bounds& bounds) {
        // A leaf may be larger than its proxy's bounds. If a collider ends at x = 1 and its leaf
        // at 1.15, a query that begins at 1.1 meets the leaf, and the collider is dropped here.
        std::erase_if(found, [&](const ColliderProxy* proxy) { return !proxy->bounds.Overlaps(bounds); });
        return Take();
    }

private:
    LayerMask mask;
    ColliderIndex::Proxies found;
};

}  // namespace

bool ColliderProxy::Overlaps(const Convex& piece) const {
    const Bounds reach = BoundsOf(piece);
    return std::ranges::any_of(pieces,
                               [&](const Convex& own) { return BoundsOf(own).Overlaps(reach) && Overlap(own, piece); });
}

std::optional<SurfacePoint> ColliderProxy::Sweep(const Ray& ray, float radius, float maxDistance) const {
    std::optional<SurfacePoint> first;
    for (const Convex& piece : pieces) {
        // The best hit so far becomes the limit for the next piece: after a hit at 4, later pieces
        // are swept no further than 4. A piece that the sphere starts in gives no hit and hides
        // none of the others.
        if (const auto hit = tallowin::Sweep(piece, ray, radius, first ? first->distance : maxDistance)) first = hit;
    }
    return first;
}

ColliderIndex::ColliderIndex() : solidTree(new btDbvt), triggerTree(new btDbvt), settingOffTriggerTree(new btDbvt) {
    collidingLayers.fill(kAllLayers);
}

// Defined here because the header merely declares btDbvt, and unique_ptr needs the whole type to
// delete it.
ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Add(Collider& collider) {
    collider.proxy = &proxies[collider.Serial()];
    collider.proxy->collider = &collider;
    collider.proxy->serial = collider.Serial();
    // Altered makes the first Refit read body, layer and kind. Until then the proxy has no pieces
    // and no leaf, so Find gives it but the tree queries do not.
    MarkAltered(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    // Must come first, while the proxy still holds the bounds and body to be noted.
    NoteChange(*collider.proxy, /*onlyMoved=*/false, /*removed=*/true);
    Unlink(*collider.proxy);
    // The entry is about to be erased, and the next Sync would follow a dangling pointer.
    if (collider.proxy->stale) std::erase(staleProxies, collider.proxy);
    collider.proxy = nullptr;
    proxies.erase(collider.Serial());
}

void ColliderIndex::MarkMoved(Collider& collider) {
    // The exchange gives the old flag, so ten marks before a Sync make one entry.
    if (collider.proxy && !std::exchange(collider.proxy->stale, true)) staleProxies.push_back(collider.proxy);
}

void ColliderIndex::MarkAltered(Collider& collider) {
    if (collider.proxy) collider.proxy->altered = true;
    MarkMoved(collider);
}

void ColliderIndex::SetLayersCollide(Layer a, Layer b, bool collide) {
    // The flips below rely on this return: flipping a bit that is already right would undo it.
    if (HasLayer(CollidingLayers(a), b) == collide) return;
    collidingLayers.at(static_cast<std::size_t>(a)) ^= MaskOf(b);
    // Keeps the table the same both ways round. For a layer with itself, a second flip would
    // cancel the first.
    if (a != b) collidingLayers.at(static_cast<std::size_t>(b)) ^= MaskOf(a);
    for (auto& [serial, proxy] : proxies) {
        // No shape has changed, but the mark makes these colliders turn up in TakeChanges as
        // altered.
        if (proxy.layer == a || proxy.layer == b) MarkAltered(*proxy.collider);
    }
}

void ColliderIndex::Sync() {
    std::ranges::sort(staleProxies, {}, [](const ColliderProxy* proxy) { return Scrambled(proxy->serial); });
    for (ColliderProxy* proxy : staleProxies) Refit(*proxy);
    staleProxies.clear();
}

std::vector<ColliderChange> ColliderIndex::TakeChanges() {
    Sync();
    // The first note of a collider is the one that knows what it was before, so the sort must keep their order.
    std::ranges::stable_sort(changes, {}, &ColliderChange::serial);
    std::vector<ColliderChange> taken;
    taken.reserve(changes.size());
    for (const ColliderChange& change : changes) {
        if (!taken.empty() && taken.back().serial == change.serial) {
            // One alteration among several moves makes the whole entry an alteration, while bounds
            // and body stay those of the first note.
            taken.back().onlyMoved &= change.onlyMoved;
            // A collider that went and came back is noted again when it is refitted.
            taken.back().proxy = change.proxy;
        } else {
            taken.push_back(change);
        }
    }
    changes.clear();
    return taken;
}

// Noted as it comes, and merged when taken: a map would cost an allocation for each collider that moves.
void ColliderIndex::NoteChange(const ColliderProxy& proxy, bool onlyMoved, bool removed) {
    changes.push_back(
        {proxy.serial, removed ? nullptr : &proxy, onlyMoved, proxy.isTrigger ? Bounds{} : proxy.bounds, proxy.body});
}

void ColliderIndex::Refit(ColliderProxy& proxy) {
    const Collider& collider = *proxy.collider;
    // Before anything is overwritten, since the note copies the old bounds and body.
    NoteChange(proxy, !proxy.altered);
    proxy.stale = false;
    if (std::exchange(proxy.altered, false)) {
        // Kind and body decide the tree, so the leaf leaves the old one and is inserted afresh
        // below.
        Unlink(proxy);
        proxy.body = collider.AttachedBody();
        proxy.layer = collider.Object().GetLayer();
        proxy.isTrigger = collider.isTrigger;
    }
    collider.WorldPieces(proxy.pieces);
    proxy.bounds = {};
    for (const Convex& piece : proxy.pieces) proxy.bounds.Add(BoundsOf(piece));

    btDbvtVolume volume = ToVolume(proxy.bounds);
    if (proxy.pieces.empty()) {
        Unlink(proxy);
    } else if (proxy.leaf) {
        // Does nothing while the leaf still encloses the new bounds. Otherwise the leaf becomes
        // those bounds plus the play on each side: a box moved to 0.1..1.1 gets -0.05..1.25, and
        // can go on to 1.25 without another change.
        proxy.tree->update(proxy.leaf, volume, kMovePlay);
    } else {
        proxy.tree = &TreeFor(proxy);
        proxy.leaf = proxy.tree->insert(volume, &proxy);
    }
}

// Chosen as the leaf goes in, and kept with it: the body may go before the collider.
btDbvt& ColliderIndex::TreeFor(const ColliderProxy& proxy) {
    if (!proxy.isTrigger) return *solidTree;
    return proxy.SetsOffTriggers() ? *settingOffTriggerTree : *triggerTree;
}

void ColliderIndex::Unlink(ColliderProxy& proxy) {
    // Clearing the leaf makes a second call harmless. The tree pointer may stay, as it is read
    // only together with a leaf.
    if (proxy.leaf) proxy.tree->remove(std::exchange(proxy.leaf, nullptr));
}

const ColliderProxy* ColliderIndex::Find(std::uint64_t serial) const {
    const auto entry = proxies.find(serial);
    return entry == proxies.end() ? nullptr : &entry->second;
}

ColliderIndex::Proxies ColliderIndex::Within(const Bounds& bounds, LayerMask mask, Triggers triggers) const {
    Collector collector(mask);
    solidTree->collideTV(solidTree->m_root, ToVolume(bounds), collector);
    if (triggers == Triggers::Include) {
        for (const btDbvt* tree : {triggerTree.get(), settingOffTriggerTree.get()}) {
            tree->collideTV(tree->m_root, ToVolume(bounds), collector);
        }
    }
    // A proxy has at most one leaf in all three trees, so none is listed twice.
    return collector.TakeWithin(bounds);
}

ColliderIndex::Proxies ColliderIndex::TriggersWithin(const Bounds& bounds, LayerMask mask) const {
    Collector collector(mask);
    for (const btDbvt* tree : {triggerTree.get(), settingOffTriggerTree.get()}) {
        tree->collideTV(tree->m_root, ToVolume(bounds), collector);
    }
    return collector.TakeWithin(bounds);
}

ColliderIndex::Proxies ColliderIndex::SettingOffTriggersWithin(const Bounds& bounds, LayerMask mask) const {
    Collector collector(mask);
    settingOffTriggerTree->collideTV(settingOffTriggerTree->m_root, ToVolume(bounds), collector);
    return collector.TakeWithin(bounds);
}

ColliderIndex::Proxies ColliderIndex::Along(const Ray& ray, float radius, float distance, LayerMask mask,
                                            Triggers triggers) const {
    btVector3 inverse(0, 0, 0);
    std::array<unsigned, 3> backwards{};
    for (int axis = 0; axis < 3; ++axis) {
        // A true infinity times a zero offset would give NaN in the box test, so a large number
        // stands for it. Straight down gives (large, -1, large), with only y marked as backwards.
        inverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
        backwards[static_cast<std::size_t>(axis)] = inverse[axis] < 0;
    }
    // A little wider, or a ray that runs exactly down the seam between two floors would miss both.
    const btVector3 reach = ToBullet(Vec3(radius + 1e-3f));

    Collector collector(mask);
    btAlignedObjectArray<const btDbvtNode*> stack;
    const auto search = [&](const btDbvt& tree) {
        // Boxes are widened by the reach, which turns the sphere's path into a plain ray. The
        // limit counts in lengths of the direction, so that must be a unit vector.
        tree.rayTestInternal(tree.m_root, ToBullet(ray.origin), ToBullet(ray.At(distance)), inverse, backwards.data(),
                             distance, -reach, reach, stack, collector);
    };
    search(*solidTree);
    if (triggers == Triggers::Include) {
        search(*triggerTree);
        search(*settingOffTriggerTree);
    }
    // Not trimmed to the tight bounds, and not sorted by distance: callers must still sweep each
    // proxy and keep the nearest hit.
    return collector.Take();
}

}  // namespace tallowin
