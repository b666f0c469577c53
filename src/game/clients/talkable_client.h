// Someone the player can talk to, once allowed to: a close-up, one line and one answer.
#pragma once

#include "game/interaction/interactable.h"

namespace tallowin {

class ClientModel;
class StoreClient;
class WalkingClient;

class TalkableClient : public OutlinedInteractable {
public:
    Event<> DialogFinished;

    Ref<ClientModel> clientModel;
    Ref<StoreClient> storeClient;
    Ref<WalkingClient> walkingClient;
    Ref<SceneObject> dialogCamera;
    bool oneTimeDialog = false;

    void SetCanInteract(bool value) { CanInteract = value; }
    bool IsDialogActive() const { return isDialogActive; }

    void OnInteractionAction(InteractionSystem& system) override;

    void OnFirstFrame() override;

private:
    void StartDialog();
    void EndDialog();

    bool isDialogActive = false;
};

}  // namespace tallowin
