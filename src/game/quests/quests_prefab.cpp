/*
 * Builds the quests' manager and one child object per entry of the quest data. The entry's kind
 * picks the class, and the fields common to all quests are filled in afterwards. Bad entries are
 * refused while the scene is being built. The store services must already be in the scene by then,
 * as a job quest looks up its service at once.
 */
#include "game/quests/quests_prefab.h"

#include <set>

#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "game/catalogue/catalogue_fields.h"
#include "game/quests/quest_base.h"
#include "game/quests/quests_manager.h"
#include "game/services/store_service.h"
#include "game/services/store_services_manager.h"

namespace tallowin {
namespace {

constexpr auto kRewardNames = std::to_array<std::string_view>({"Money", "Premium"});

// The result refers to a service that the services' manager holds, and the quest keeps its
// address, so the service has to outlive the quest. Without that manager in the scene, every id is
// refused.
const StoreService& FindRequiredService(const DataNode& field) {
    const std::string id = field.String();
    // The managers are not awake yet while the scene is put together.
    if (const auto* manager = Scene::Get().Find<StoreServicesManager>()) {
        for (const auto& service : manager->Services) {
            if (service->ServiceID == id) return *service;
        }
    }
    field.Refuse("names no store service");
}

QuestBase& AddQuestKind(SceneObject& object, const DataNode& data) {
    const std::string kind = data["kind"].String();
    if (kind == "checkout_clients") return object.Add<CheckoutClientsQuest>();
    if (kind == "earn_money") return object.Add<EarnMoneyQuest>();
    if (kind == "increase_store_level") return object.Add<IncreaseStoreLevelQuest>();
    if (kind == "order_products") return object.Add<OrderProductsQuest>();
    if (kind == "sell_products") return object.Add<SellProductsQuest>();
    // Such a quest is never drawn, but with its entry in the list a save that names it as active
    // can still resume it.
    if (kind == "sell_vehicles") return object.Add<SellVehicleQuest>();
    if (kind == "complete_jobs") {
        auto& quest = object.Add<CompleteJobQuest>();
        quest.requiredService = &FindRequiredService(data["required_service"]);
        return quest;
    }
    data["kind"].Refuse("is not a known name");
}

}  // namespace

QuestsManager& BuildQuests(SceneObject& managers) {
    SceneObject& holder = managers.AddChild("quests");
    auto& manager = holder.Add<QuestsManager>();
    std::set<std::string> ids;
    for (const DataNode& data : Assets::Get().Data("quests")["quests"].Items()) {
        const std::string id = data["id"].String();
        // Saves find their quest by this id, so two entries must not share one. Changing an id in
        // the data makes a save that holds the old one lose its active quest.
        if (!ids.insert(id).second) data["id"].Refuse("is used twice");
        QuestBase& quest = AddQuestKind(holder.AddChild(id), data);
        quest.Id = id;
        quest.description = ReadTextKey(data["text"]);
        quest.TutorialObjective = false;
        quest.requiredProgress = data["target"].Positive();
        quest.RewardType = ReadEnum<PriceType>(data["reward_type"], kRewardNames);
        quest.RewardValue = ReadCount(data["reward"]);
        manager.allQuests.emplace_back(quest);
    }
    return manager;
}

}  // namespace tallowin
