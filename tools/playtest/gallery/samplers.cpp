// These pictures are not of the game as it is played: they show off the widget kit, the scripts that it can write, and
// the speech bubbles.
#include "game/core/environment.h"
#include "game/core/helpers/info_3d_object.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "playtest/first_run.h"
#include "playtest/gallery/features.h"
#include "playtest/widget_sampler.h"

namespace tallowin {
namespace {

void ShowBubbles() {
    const std::pair<Vec3, const char*> sayings[] = {
        {{-2, 0.3f, 3}, "<color=red>Wildflower honey is too expensive </color> here"},
        {{0, 0.5f, 3}, "<color=blue>Do you sell oats?</color>"},
        {{2, 0.3f, 3}, "<color=white>This horse needs a good brushing first.</color>"},
        {{-0.8f, -0.8f, 3}, "Hi"},
        {{1.2f, -1, 7}, "<color=red>The queue is too long!</color>"},
    };
    const Ref<SceneObject> eyes = PlayerManager::Instance()._playerObject->CameraTransform;
    for (const auto& [offset, text] : sayings) {
        Info3dObject& bubble = Environment::Instance().CreateInfo(eyes->ToWorld(offset));
        bubble.SetLabel(text);
        bubble.SetTracking(eyes);
    }
}

}  // namespace

void ShootSamplers(Photographer& photographer) {
    GetIntoGame(photographer.robot);
    for (const auto& [name, build] :
         {std::pair{"widgets", &BuildWidgetSampler}, std::pair{"texts", &BuildTextSampler}}) {
        SceneObject& sampler = build();
        photographer.Shoot(name);
        sampler.Destroy();
    }
    ShowBubbles();
    photographer.Shoot("bubbles");
}

}  // namespace tallowin
