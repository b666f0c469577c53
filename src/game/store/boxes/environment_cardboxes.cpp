// The environment's part in the life of delivery boxes: it spawns them, lists them, saves them and brings them back.
#include "engine/physics/physics.h"
#include "game/catalogue/general_product.h"
#include "game/computer/catalogue_item.h"
#include "game/core/environment.h"
#include "game/core/object_spawner.h"
#include "game/interaction/interaction_system.h"
#include "game/save/data_saver.h"
#include "game/store/boxes/box_placing.h"
#include "game/store/boxes/boxes_prefab.h"
#include "game/store/boxes/cardbox_general.h"
#include "platform/log.h"

namespace tallowin {
namespace {

// So that the boxes are at rest before play starts.
constexpr int kStepsAfterMovedBox = 30;
constexpr int kStepsAfterAllBoxes = 50;

void StepPhysics(int steps) {
    for (int step = 0; step < steps; ++step) Physics::Get().Step();
}

void SetFrozen(const CardboxGeneral& box, bool frozen) {
    box.Object().Get<RigidBody>().SetKinematic(frozen);
}

CardboxDatabox RecordOf(const CardboxGeneral& box) {
    return {.ProductType = box.GetProductType(),
            .ProductTypeId = box.GetProductData()->productId,
            .ProductsNumber = box.GetProductsNumber(),
            .Position = box.Object().Position(),
            .Rotation = box.Object().Euler()};
}

}  // namespace

CardboxGeneral& Environment::SpawnSingleCardbox(const GeneralProduct& pd) {
    return SpawnCardbox(*pd.cardboxPrefab, pd, pd.boxNumber);
}

CardboxGeneral& Environment::SpawnCardbox(const BoxTemplate& boxTemplate, const GeneralProduct& pd, int units) {
    CardboxGeneral& box = SpawnCardbox(boxTemplate, pd, units, CardboxSpawner->GetSpawnPosition());
    MoveToFreePoint(box, [this] { return CardboxSpawner->GetSpawnPosition(); });
    SaveCardboxes(/*force=*/false);
    return box;
}

CardboxGeneral& Environment::SpawnCardbox(const BoxTemplate& boxTemplate, const GeneralProduct& pd, int units,
                                          Vec3 position) {
    const auto prefab = [&]() -> SceneObject& {
        CardboxGeneral& box = BuildCardbox(boxTemplate);
        box.Init(pd, units);
        return box.Object();
    };
    auto& box = CardboxSpawner->SpawnObject(prefab, position).Get<CardboxGeneral>();
    SaveCardboxes(/*force=*/false);
    return box;
}

std::vector<CardboxGeneral*> Environment::GetAllCardboxes() const {
    std::vector<CardboxGeneral*> boxes;
    const auto list = [&](CardboxGeneral* box) {
        if (box && box->IsInWorld()) boxes.push_back(box);
    };
    const SceneObject& spawner = CardboxSpawner->Object();
    for (const SceneObject* child : spawner.Children()) list(child->Find<CardboxGeneral>());

    // While it is being thrown, the carried box is under the spawner already.
    CardboxGeneral* carried = InteractionSystem::Instance().GetGrabbedCardbox();
    if (carried && carried->Object().Parent() != &spawner) list(carried);
    return boxes;
}

void Environment::SaveCardboxes(bool force) {
    // Half of the boxes must never be written over all of them.
    if (loadingCardboxes) return;
    std::vector<CardboxDatabox> records;
    for (const CardboxGeneral* box : GetAllCardboxes()) records.push_back(RecordOf(*box));
    DataSaver::Instance().SaveCardboxes(records, force);
}

void Environment::DestroyAllCardboxesAndSave() {
    for (SceneObject* child : CardboxSpawner->Object().Children()) {
        if (child->Find<CardboxGeneral>()) child->Destroy();
    }
    SaveCardboxes(/*force=*/true);
}

void Environment::LoadCardboxes() {
    Physics::Get().SetAutoStep(false);
    loadingCardboxes = true;
    const std::vector<CardboxDatabox> records = DataSaver::Instance().LoadCardboxes();
    for (const CardboxDatabox& record : records) LoadCardbox(record);
    for (const CardboxGeneral* box : GetAllCardboxes()) SetFrozen(*box, false);
    StepPhysics(kStepsAfterAllBoxes);
    loadingCardboxes = false;
    Physics::Get().SetAutoStep(true);

    // One may have come to rest in the bin or the warehouse.
    if (GetAllCardboxes().size() != records.size()) SaveCardboxes(/*force=*/false);
}

void Environment::LoadCardbox(const CardboxDatabox& record) {
    const GeneralProduct* item = FindCatalogueItem(record.ProductType, record.ProductTypeId);
    if (!item) {
        Log::Error("Not found product data for: product type: {}, id: {}", NameOf(record.ProductType),
                   record.ProductTypeId);
        return;
    }

    const Vec3 saved = record.Position;
    CardboxGeneral& box = SpawnCardbox(*item->cardboxPrefab, *item, record.ProductsNumber, saved);
    box.Object().SetEuler(record.Rotation);
    if (!IsSaveCardboxPosition(saved.x, saved.y, saved.z) || !LiesWithinReach(box)) {
        MoveToSafeArea(box);
        StepPhysics(kStepsAfterMovedBox);
    }
    // Until all are back, so that the steps for the next one move that one alone and not the whole pile.
    SetFrozen(box, true);
}

}  // namespace tallowin
