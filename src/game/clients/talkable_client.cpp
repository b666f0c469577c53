/*
 * Runs a conversation with one client: an interaction opens the dialogue screen with its own
 * camera, and the callback given to the screen calls EndDialog, which puts camera and controls
 * back.
 */
#include "game/clients/talkable_client.h"

#include "engine/render/outline.h"
#include "game/clients/client_model.h"
#include "game/clients/walking_client.h"
#include "game/core/game_manager.h"
#include "game/hud/dialog_screen.h"
#include "game/hud/main_ui_manager.h"
#include "platform/log.h"

namespace tallowin {

void TalkableClient::OnFirstFrame() {
    clientModel->PlayIdle();
    CanInteract = false;
}

void TalkableClient::OnInteractionAction(InteractionSystem& /*system*/) {
    Log::Info("talkable client interaction");
    StartDialog();
}

void TalkableClient::StartDialog() {
    isDialogActive = true;
    CanInteract = false;
    walkingClient->FacePlayer();
    dialogCamera->SetActive(true);

    MainUIManager& screens = *GameManager::Instance().mainUIManager;
    screens.ControlsView->Hide();
    // Holds a Ref and tests it, as the client may be gone by the time the callback runs.
    screens.DialogScreen->SetContext({"NPC_DIALOG_0", "NPC_DIALOG_OPTION_0", [self = Ref<TalkableClient>(*this)] {
                                          if (self) self->EndDialog();
                                      }});
    screens.DialogScreen->Show();
}

void TalkableClient::EndDialog() {
    isDialogActive = false;
    CanInteract = !oneTimeDialog;
    dialogCamera->SetActive(false);

    MainUIManager& screens = *GameManager::Instance().mainUIManager;
    screens.ControlsView->Show();
    screens.DialogScreen->Hide();
    // Raised last, so a listener may open another dialogue without the Hide above closing it.
    DialogFinished.Raise();
}

}  // namespace tallowin
