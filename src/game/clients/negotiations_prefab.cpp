/*
 * Installs what haggling draws on. BuildNegotiations hands the environment functions that make a
 * new sign, cloud or puff when called, whereas the offer's screen and the two help lamps are built
 * at once. The lot must already have its gate and the store its door, because the lamps are placed
 * from where those stand at that moment.
 */
#include "game/clients/negotiations_prefab.h"

#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "game/clients/clients_help_need_indicator.h"
#include "game/clients/negotiations_screen.h"
#include "game/clients/overhead_prefab.h"
#include "game/core/environment.h"
#include "game/hud/main_ui_manager.h"

namespace tallowin {
namespace {

constexpr Color kLitLampColour = Color::Hex(0xFFB020);
constexpr Color kDarkLampColour = Color::Hex(0x6B4424);
// From the middle of the gateway to the top of its sign.
const Vec3 kGateLampOffset{0, 2.775f, 0};
constexpr float kGateLampScale = 2;
// From the doorstep to the wall inside, beside the doorway and clear of its frame, where it is seen from the till.
const Vec3 kDoorLampOffset{1.65f, 2.2f, 1.15f};
const Vec3 kWallLampAngles{90, 0, 0};

constexpr float kPuffTime = 0.25f;
// Counted from the end of the emission, and longer than the 0.9 seconds that a particle lives: the
// last one, born at 0.25, is gone by 1.15, and the effect is destroyed at 1.75. A wait shorter
// than that lifetime would cut the puff off.
constexpr float kPuffGoneTime = 1.5f;
const Vec3 kPuffSize{1.4f, 1, 1.4f};

SceneObject& BuildHelpLamp(Vec3 position) {
    SceneObject& lamp = Assets::Get().Instantiate("help_lamp");
    lamp.SetPosition(position);
    auto& indicator = lamp.Add<ClientsHelpNeedIndicator>();
    indicator.renderer = lamp.Child("bulb").Get<MeshRenderer>();
    // A material for this lamp alone, so that a change of its colour leaves the other lamp as it
    // is.
    indicator.material = std::make_shared<Material>();
    indicator.material->unlit = true;
    indicator.enabledColor = kLitLampColour;
    indicator.disabledColor = kDarkLampColour;
    return lamp;
}

SceneObject& BuildPickedVehicleEffect() {
    SceneObject& effect = Scene::Get().Add("picked_vehicle_effect");
    SceneObject& middle = effect.AddChild("puff");
    middle.SetLocalPosition(kUp * kPuffSize.y / 2.0f);

    auto& puff = middle.Add<ParticleSystem>();
    puff.playOnEnable = true;
    puff.rate = 300;
    puff.lifetime = 0.9f;
    puff.coneAngle = 180;
    puff.gravity = -1;
    puff.emitterSize = kPuffSize;
    puff.startSize = 0.6f;
    puff.endSize = 1;
    puff.startColor = Theme::kCream;
    puff.endColor = Theme::kGold.WithAlpha(0);

    Sequence(effect)
        .AppendInterval(kPuffTime)
        .AppendCallback([&puff] { puff.Stop(); })
        .AppendInterval(kPuffGoneTime)
        .AppendCallback([&effect] { effect.Destroy(); });
    return effect;
}

}  // namespace

void BuildNegotiations(Environment& environment, MainUIManager& screens, SceneObject& lot, SceneObject& store) {
    environment.DollarSignPrefab = []() -> SceneObject& { return BuildOverheadSign("dollar_sign"); };
    environment.WarningSignPrefab = []() -> SceneObject& { return BuildOverheadSign("warning_sign"); };
    environment.ClientCloudPrefab = BuildClientCloud;
    environment.PickedVehicleEffect = BuildPickedVehicleEffect;
    screens.NegotiationsScreen = BuildNegotiationsScreen(*screens.layers.overlays);

    // Both offsets are added to world positions, so they do not turn with the gate or the door.
    BuildHelpLamp(lot.Child("parking_gate").Position() + kGateLampOffset).SetLocalScale(Vec3(kGateLampScale));
    BuildHelpLamp(store.Child("door").Position() + kDoorLampOffset).SetLocalEuler(kWallLampAngles);
}

}  // namespace tallowin
