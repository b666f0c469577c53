// A client who has come to hire a horse. They wait by the stable, for days if need be, until the player has agreed a
// price or sent them away; a horse that needs care they will not take.
#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace tallowin {

class HorseEntity;
class NegotiationsClient;
class StoreClient;

class HorseHireOfferingClient : public Component {
public:
    Ref<StoreClient> storeClient;
    Ref<NegotiationsClient> negotiationsClient;

    Ref<SceneObject> WaitingPoint;
    // Chosen at the first talk, and kept.
    std::optional<int> WantedHorseStallId;
    // Seconds.
    int WantedHireTime = 0;

    void Init(int npcIndex);
    // Whether the walk has started.
    bool StartMoveToWaitingPoint(SceneObject& point);
    void Leave();

private:
    Routine SettleAtWaitingPoint();
    void AllowTalk();
    void OnStartLeaving();
    HorseEntity* FindWantedHorse() const;

    void StartJobNegotiationsDialog();
    // Whether the horse was hired.
    bool OnAccept(float price);
    void OnReject();
    void EndTalk();
};

}  // namespace tallowin
