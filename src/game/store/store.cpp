/*
 * Runs the store as a whole: whether it is open, where its movable wall stands, and which
 * cupboards, checkouts and gym machines belong to it. OnCreated gathers the furniture from the
 * scene and subscribes to the save; OnDataLoaded then restores the open state and fills the
 * interface. UpdateSize places the wall by the enlargements in the save and, when not immediate,
 * leaves a copy to sink before navigation is rebuilt. The queries about stock, queues and machines
 * work on the gathered lists, which AddNewFurnitureIfNeeded extends.
 */
#include "game/store/store.h"

#include <algorithm>

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/scene.h"
#include "game/catalogue/product_data.h"
#include "game/checkout/checkout.h"
#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/gym/gym_machine.h"
#include "game/hud/main_ui_manager.h"
#include "game/save/data_saver.h"
#include "game/store/cupboard.h"
#include "game/store/distinct.h"
#include "game/store/open_shop.h"
#include "game/store/shelves_list.h"
#include "game/store/store_prefab.h"

namespace tallowin {
namespace {

constexpr int kFramesBeforeSigns = 3;
constexpr int kTestShelfIndex = 1;
// Time for the player to look up from the computer.
constexpr float kWallSinkDelay = 3.2f;
constexpr float kWallSinkTime = 0.7f;
constexpr float kOldWallLifetime = 4;

template <class T>
std::vector<Ref<T>> AllUnder(const SceneObject& parent) {
    const std::vector<T*> found = parent.FindAllInChildren<T>();
    return {found.begin(), found.end()};
}

// The shelf groups that hold products, of the vehicle spots or of all the rest, until `visit` says it has enough.
template <class Visit>
void VisitStockedParts(const std::vector<Ref<Cupboard>>& cupboards, bool vehicles, Visit visit) {
    for (const Ref<Cupboard>& cupboard : cupboards) {
        // `vehicles` picks one side or the other: true visits vehicle cupboards alone, false
        // leaves them out.
        if ((cupboard->GetStoredType() == StorageType::Vehicles) != vehicles) continue;
        for (const Ref<ShelvesList>& part : cupboard->ShelvesParts) {
            // The return ends both loops, so no later cupboard is looked at either.
            if (part->HasProducts() && !visit(part)) return;
        }
    }
}

}  // namespace

void Store::OnCreated() {
    cupboards = AllUnder<Cupboard>(*CupboardsParent);
    checkouts = AllUnder<Checkout>(*CheckoutsParent);
    if (GymMachinesParent) gymMachines = AllUnder<GymMachine>(*GymMachinesParent);
    DataSaver::OnDataLoaded.Subscribe(*this, &Store::OnDataLoaded);
}

void Store::OnDataLoaded() {
    opened = DataSaver::Instance().GetShopOpen();
    GameManager::Instance().mainUIManager->InitSections(AllSections);
    GameManager::Instance().mainUIManager->InitStableUpgrades(AllStableUpgrades);
    StartRoutine(SetSignsLater());
}

Routine Store::SetSignsLater() {
    for (int frame = 0; frame < kFramesBeforeSigns; ++frame) co_await NextFrame();
    // Reads `opened` after the wait, so a change made during those frames is what the signs show.
    OpenShop::SetOpenShop(opened);
}

// Saves the state and tells listeners but does not touch the signs; Close() sets those as well.
void Store::SetOpen(bool flag) {
    opened = flag;
    DataSaver::Instance().SetShopOpen(flag);
    OnStoreOpenChanged.Raise();
}

void Store::Close() {
    SetOpen(false);
    OpenShop::SetOpenShop(false);
}

// The wall's place is worked out from its base each time, so repeated calls do not add up. With 5
// sections and 2 bought it stands two steps out; with 5 bought, or a larger number in the save, it
// is switched off.
void Store::UpdateSize(bool immediate, bool rebuildNavigation) {
    const int sectionCount = static_cast<int>(AllSections.size());
    const int bought = std::min(DataSaver::Instance().GetStoreEnlargements(), sectionCount);
    const Vec3 step = NextMovePos->Position() - BaseWallPos->Position();

    // The copy has to be made before the wall moves, while MovableWall still marks the old place.
    if (!immediate) {
        StartRoutine(SinkOldWall(Scene::Spawn([this]() -> SceneObject& { return BuildWallCopy(*MovableWall); })));
    }
    MovableWall->SetPosition(BaseWallPos->Position() + step * static_cast<float>(bought));
    MovableWall->SetActive(bought != sectionCount);

    // After an animated change the mesh is rebuilt by SinkOldWall, once the copy is gone. An
    // immediate one rebuilds here, and only if asked.
    if (!immediate) {
        OnNewSectionBought.Raise();
    } else if (rebuildNavigation) {
        UpdateNavmesh();
    }
}

Routine Store::SinkOldWall(Ref<SceneObject> oldWall) {
    co_await Seconds(kWallSinkDelay);
    SoundEngine::Instance().PlayPlayerEffect(PlayerEffect::DROP);
    Tween::Move(oldWall, oldWall->Position() - kUp * moveDownNewSectionWallDistance, kWallSinkTime);
    // Leaves 4 - 3.2 = 0.8 seconds, a little longer than the 0.7 that the wall takes to sink.
    co_await Seconds(kOldWallLifetime - kWallSinkDelay);
    // Its collider must be gone before the mesh is rebuilt.
    oldWall->SetActive(false);
    oldWall->Destroy();
    UpdateNavmesh();
}

void Store::UpdateNavmesh() {
    navMeshSurface->Build();
}

// With equal queues the first checkout in the list wins. Null means that there are no checkouts or
// that the shortest queue is at its limit; the end of the list is tested first because it cannot
// be dereferenced.
Checkout* Store::GetBestCheckout() const {
    const auto best =
        std::ranges::min_element(checkouts, {}, [](const Ref<Checkout>& each) { return each->GetQueueLength(); });
    return best == checkouts.end() || (*best)->HasMaxQueue() ? nullptr : best->Get();
}

void Store::RemoveFromCheckout(StoreClient& client) {
    for (const Ref<Checkout>& checkout : checkouts) {
        if (checkout->ClientExist(client)) checkout->RemoveFromQueue(client);
    }
}

std::vector<Ref<ShelvesList>> Store::GetStockedParts(bool vehicles) const {
    std::vector<Ref<ShelvesList>> parts;
    VisitStockedParts(cupboards, vehicles, [&](const Ref<ShelvesList>& part) {
        parts.push_back(part);
        return true;
    });
    return parts;
}

// "Full" here means not empty: one stocked group outside the vehicle spots is enough, and the
// visit stops there.
bool Store::HasFullCupboardParts() const {
    bool found = false;
    VisitStockedParts(cupboards, /*vehicles=*/false, [&](const Ref<ShelvesList>& /*part*/) {
        found = true;
        return false;
    });
    return found;
}

std::vector<const ProductData*> Store::GetAvailableProducts() const {
    std::vector<const ProductData*> kinds;
    for (const Ref<Cupboard>& cupboard : cupboards) {
        // Two cupboards can offer the same kind, so their lists are merged without repeats.
        for (const ProductData* kind : cupboard->GetAvailableProducts()) AppendIfNew(kinds, kind);
    }
    return kinds;
}

std::vector<Ref<GymMachine>> Store::GetAvailableGymMachines() const {
    std::vector<Ref<GymMachine>> available;
    for (const Ref<GymMachine>& machine : gymMachines) {
        if (machine && machine->IsAvailableForClients()) available.push_back(machine);
    }
    return available;
}

// Furniture that is already listed is left where it is, and anything other than a gym machine or a
// cupboard is ignored. New pieces also move under the matching parent, the one OnCreated searches.
void Store::AddNewFurnitureIfNeeded(Furniture& furniture) {
    if (const Ref<GymMachine> machine = dynamic_cast<GymMachine*>(&furniture)) {
        if (std::ranges::count(gymMachines, machine) > 0) return;
        machine->Object().SetParent(GymMachinesParent);
        gymMachines.push_back(machine);
        return;
    }
    const Ref<Cupboard> cupboard = dynamic_cast<Cupboard*>(&furniture);
    if (!cupboard || std::ranges::count(cupboards, cupboard) > 0) return;
    cupboard->Object().SetParent(CupboardsParent);
    cupboards.push_back(cupboard);
}

void Store::SpawnTestProducts(const ProductData& kind) {
    // Gathers the cupboards again from the scene, so the list need not be up to date. Only the
    // first one is stocked, with a boxful.
    cupboards = AllUnder<Cupboard>(*CupboardsParent);
    if (!cupboards.empty()) cupboards.front()->AddProducts(kind.productId, kind.boxNumber, kTestShelfIndex);
}

// The cupboards take their turn first, and never with force. The flag decides only whether
// DataSaver is then told to save.
void Store::SaveData(bool force) {
    for (const Ref<Cupboard>& cupboard : cupboards) cupboard->SaveData(/*force=*/false);
    if (force) DataSaver::Instance().SaveData();
}

}  // namespace tallowin
