/*
 * Runs steps that end when something happens in the world. SetActive calls the base, subscribes to
 * an event and points at a target where there is one; the handler, once satisfied, calls
 * CompleteAndNotify, through which TutorialManager calls HandleDone to unsubscribe and take the
 * arrows down. Several of the events belong to a class rather than to one object, so handlers
 * filter what they hear, and a step left subscribed would go on hearing them after its end.
 */
#include "game/tutorial/pointing_objectives.h"

#include "engine/physics/collider.h"
#include "game/checkout/checkout.h"
#include "game/clients/client_manager.h"
#include "game/clients/store_client.h"
#include "game/clients/talkable_client.h"
#include "game/clients/waiting_client.h"
#include "game/core/environment.h"
#include "game/core/helpers/area_trigger_enter.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/stable/care/horse_minigames_manager.h"
#include "game/stable/horse_entity.h"
#include "game/stable/horses_manager.h"
#include "game/store/open_shop.h"
#include "game/store/price_label.h"
#include "game/store/store.h"
#include "game/tutorial/interact_objective.h"
#include "game/tutorial/tutorial_manager.h"
#include "platform/log.h"

namespace tallowin {
void TalkWithNpcObjective::SetActive() {
    PlayerObjective::SetActive();
    if (!talkableClient) return;
    PointAt(talkableClient->Object());
    talkableClient->SetCanInteract(true);
    talkableClient->DialogFinished.Subscribe(*this, &TalkWithNpcObjective::OnDialogFinished);
    if (HideArrowOnInteraction) {
        talkableClient->OnInteractionDone.Subscribe(*this, &TalkWithNpcObjective::OnInteraction);
    }
    // The second raise comes when the client can already be talked to. Listeners must bear being
    // called twice, or keep a flag of their own.
    OnStepActivate.Raise();
}

void TalkWithNpcObjective::OnInteraction() {
    StopPointing();
}

void TalkWithNpcObjective::OnDialogFinished() {
    Log::Info("Current tutorial step interaction!");
    CompleteAndNotify();
}

void TalkWithNpcObjective::HandleDone() {
    PlayerObjective::HandleDone();
    StopPointing();
    if (talkableClient) {
        talkableClient->DialogFinished.Unsubscribe(*this);
        talkableClient->OnInteractionDone.Unsubscribe(*this);
    }
    OnStepBecameCompleted.Raise();
}

void TalkWithNpcObjective::OnCompletedAndInactiveStep() {
    PlayerObjective::OnCompletedAndInactiveStep();
    if (!talkableClient) return;
    SceneObject& npc = talkableClient->Object();
    npc.SetActive(false);
    auto* waiting = npc.Find<WaitingClient>();
    if (!waiting) return;
    waiting->Disconnect();
    auto* client = npc.Find<StoreClient>();
    if (!client) return;
    const auto& shopping = ClientManager::Instance().ShoppingClients();
    // Only a client found among the shopping ones is forgotten and taken out of the queues; for
    // another, hiding and disconnecting is all that is done.
    if (std::ranges::find(shopping, client, &Ref<StoreClient>::Get) == shopping.end()) return;
    ClientManager::Instance().Forget(*client);
    // A queue keeps its place for whoever is in it, and one that nobody will walk up from stands still.
    for (const Ref<Checkout>& checkout : Environment::Instance().store->GetCheckouts())
        checkout->RemoveFromQueue(*client);
}

void InteractWithPriceLabel::SetActive() {
    PlayerObjective::SetActive();
    // The event belongs to the class, so a tap on any label ends the step, not just on the one
    // under the arrow. It is subscribed before the ShowArrow test, so the step can be completed
    // without an arrow too.
    PriceLabel::OnAnyInteraction.Subscribe(*this, [this] {
        Log::Info("Current tutorial step interaction!");
        CompleteAndNotify();
    });
    if (!ShowArrow) return;
    for (const Ref<PriceLabel>& label : PriceLabel::Instances) {
        if (!label) continue;
        PointAt(label->Object());
        break;
    }
}

void InteractWithPriceLabel::HandleDone() {
    PlayerObjective::HandleDone();
    PriceLabel::OnAnyInteraction.Unsubscribe(*this);
    StopPointing();
}

void OpenShopObjective::SetActive() {
    PlayerObjective::SetActive();
    Store::OnStoreOpenChanged.Subscribe(*this, &OpenShopObjective::OnStoreOpenChanged);
    // The sign is only pointed at; the step ends on the store's own state, so it can end even if
    // no sign has this id.
    for (const Ref<OpenShop>& sign : OpenShop::Objects) {
        if (!sign || sign->Id != openShopId) continue;
        PointAt(sign->Object(), showFollowingArrow);
        break;
    }
}

void OpenShopObjective::OnStoreOpenChanged() {
    // A change that leaves the store closed does not count.
    if (!Environment::Instance().store->IsOpen()) return;
    StopPointing(showFollowingArrow);
    CompleteAndNotify();
}

void OpenShopObjective::HandleDone() {
    PlayerObjective::HandleDone();
    Store::OnStoreOpenChanged.Unsubscribe(*this);
    StopPointing(showFollowingArrow);
}

void GoToAreaObjective::SetActive() {
    PlayerObjective::SetActive();
    // The zone found here only gives the arrow its target. Entries are matched by id later, so
    // another zone with the same id counts as well.
    AreaTriggerEnter* zone = AreaTriggerEnter::Find(areaId);
    if (!zone) return;
    AreaTriggerEnter::OnTriggerEnterEvent.Subscribe(*this, &GoToAreaObjective::OnAreaEntered);
    if (showFollowingArrow) SetPlayersArrow(&zone->Object());
}

void GoToAreaObjective::OnAreaEntered(const std::string& enteredId, Collider& other) {
    // The collider may sit on a part below the player's object, so its parents are searched;
    // without this test, anyone walking in would end the step.
    if (enteredId != areaId || !other.Object().FindInParents<PlayerObject>()) return;
    CompleteAndNotify();
}

void GoToAreaObjective::HandleDone() {
    PlayerObjective::HandleDone();
    AreaTriggerEnter::OnTriggerEnterEvent.Unsubscribe(*this);
    if (showFollowingArrow) SetPlayersArrow(nullptr);
}

void FinishHorseMinigameObjective::SetActive() {
    PlayerObjective::SetActive();
    HorseMinigamesManager::MinigameFinished.Subscribe(*this, &FinishHorseMinigameObjective::OnMinigameFinished);
    if (!ShowArrow) return;
    HorseMinigamesManager::MinigameStarted.Subscribe(*this, &FinishHorseMinigameObjective::OnMinigameStarted);
    if (HorseEntity* horse = HorsesManager::Instance().FindHorse(horseStallId)) {
        PointAt(horse->Object(), showFollowingArrow);
    }
}

bool FinishHorseMinigameObjective::IsOnTarget(const HorseMinigame& minigame, const HorseEntity& horse) const {
    // With Brushing and stall 2, brushing in stall 2 counts, while brushing in stall 3 or Cleaning
    // in stall 2 does not; with kAnyHorse the stall is ignored.
    return minigame.Type == minigameType && (horseStallId == kAnyHorse || horse.StallId == horseStallId);
}

void FinishHorseMinigameObjective::OnMinigameStarted(HorseMinigame& minigame, HorseEntity& horse) {
    // With any horse to choose from, the arrow has nothing to give way to.
    if (horseStallId == kAnyHorse || !IsOnTarget(minigame, horse)) return;
    // The arrows give way once, at the first matching start. MinigameFinished stays subscribed, so
    // a later attempt can still complete the step.
    HorseMinigamesManager::MinigameStarted.Unsubscribe(*this);
    StopPointing(/*playersArrowToo=*/true);
}

void FinishHorseMinigameObjective::OnMinigameFinished(HorseMinigame& minigame, HorseEntity& horse) {
    if (!IsOnTarget(minigame, horse)) return;
    StopPointing();
    CompleteAndNotify();
}

void FinishHorseMinigameObjective::HandleDone() {
    PlayerObjective::HandleDone();
    HorseMinigamesManager::MinigameFinished.Unsubscribe(*this);
    HorseMinigamesManager::MinigameStarted.Unsubscribe(*this);
    StopPointing(showFollowingArrow);
}

}  // namespace tallowin
