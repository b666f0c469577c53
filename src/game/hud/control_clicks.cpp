/*
 * A subscription raises one flag for any operated control and the late tick clears it, so several
 * between two ticks share at most one click.
 */
#include "game/hud/control_clicks.h"

#include "engine/ui/ui.h"
#include "game/core/sound_engine.h"

namespace tallowin {

void ControlClicks::OnCreated() {
    Ui::Get().Operated.Subscribe(*this, [this](Control& /*control*/) { operated = true; });
}

void ControlClicks::LateTick() {
    if (!std::exchange(operated, false)) return;
    SoundEngine& sound = SoundEngine::Instance();
    if (!sound.PlayedEffectThisFrame()) sound.PlayUIClip(UIClipType::CLICK);
}

}  // namespace tallowin
