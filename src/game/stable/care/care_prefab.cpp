/*
 * Assembles horse care from the horse_care data and from named children of the models.
 * BuildHorseCare makes the part that is not tied to one horse: the paint manager, the minigames,
 * their screens, and the tools that hang from the player's camera. BuildToolStands and
 * AddCoatAndHooves fit out a stable and a horse. Tool ids and leg names are built into the names
 * of children, models and sounds, so a change to one has to be matched in the assets.
 */
#include "game/stable/care/care_prefab.h"

#include <fmt/format.h>

#include "engine/animation/two_bone_ik.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/render/virtual_camera.h"
#include "game/core/layers.h"
#include "game/player/player_object.h"
#include "game/player/tools/player_tool_pickup.h"
#include "game/stable/care/care_sound.h"
#include "game/stable/care/coat_minigames.h"
#include "game/stable/care/hoof_tools.h"
#include "game/stable/care/horse_hoof.h"
#include "game/stable/care/horse_legs.h"
#include "game/stable/care/horse_minigames_manager.h"
#include "game/stable/care/horse_skin.h"
#include "game/stable/care/horse_skin_tool.h"
#include "game/stable/care/horseshoe_change_horse_minigame.h"
#include "game/stable/care/minigame_screen.h"

namespace tallowin {
namespace {

// In the order of HorseToolTypes: each is the tool's id, its model and its stand.
constexpr std::array kCareToolIds{"brush", "sponge", "pincers"};
// In the order of HorseLeg.
constexpr std::array kHorseLegNames{"front_left", "front_right", "back_left", "back_right"};
// The good shoe's model must hold nail_left_0 to nail_left_2 and nail_right_0 to nail_right_2,
// since AddNails looks them up by number.
constexpr int kNailsPerSide = 3;
constexpr Color kTakenToolColor = kWhite.WithAlpha(0.2f);
// The solid core of a stand lies just inside the box that the aim meets.
constexpr float kStandCoreShare = 0.85f;

// The clip's name also names the child object, which carries both the source and the CareSound
// that plays it.
CareSound& AddCareSound(SceneObject& parent, const std::string& clip) {
    SceneObject& object = parent.AddChild(clip);
    auto& sound = object.Add<CareSound>();
    sound.source = object.Add<AudioSource>();
    sound.source->clip = &Audio::Get().Clip(clip);
    return sound;
}

ParticleSystem& AddCareParticles(SceneObject& parent, const DataNode& data) {
    SceneObject& object = parent.AddChild("particles");
    object.SetLayer(kDefaultLayer);
    auto& particles = object.Add<ParticleSystem>();
    particles.coneAngle = 180;
    particles.lifetime = data["lifetime"].Positive();
    particles.speed = data["speed"].Positive();
    particles.gravity = data["gravity"].Float();
    particles.emitterSize = Vec3(data["spread"].Float());
    particles.startSize = data["start_size"].Positive();
    particles.endSize = data["end_size"].Positive();
    particles.startColor = data["color"].Colour();
    // Ending in the start colour at alpha 0 makes the particles fade out instead of vanishing.
    particles.endColor = particles.startColor.WithAlpha(0);
    return particles;
}

// The pose is local to the tool, which hangs from the player's camera, so the model follows the
// view.
SceneObject& AddHeldModel(SceneObject& tool, const std::string& model, const DataNode& pose) {
    SceneObject& object = Assets::Get().Instantiate(model, tool);
    object.SetLayerWithChildren(kToolLayer);
    object.SetLocalPosition(pose["position"].Vector());
    object.SetLocalEuler(pose["angles"].Vector());
    return object;
}

// The type serves as an index into kCareToolIds: Sponge gives the id "sponge" and the object
// "sponge_in_hand". A type beyond the table makes at() throw before anything is added to the
// player.
template <class Tool>
Tool& AddCareTool(PlayerObject& player, HorseToolTypes type) {
    const std::string id = kCareToolIds.at(static_cast<std::size_t>(type));
    auto& tool = player.Camera->AddChild(id + "_in_hand").Add<Tool>();
    tool.Id = id;
    tool.ToolType = type;
    player.tools.emplace_back(tool);
    return tool;
}

// The channels choose what the tool works on in the coat's mask: hair mess for the brush, dirt for
// the sponge. The other settings come from the data block under the tool's own id, so the brush
// reads care["brush"] and sounds like "care_brush".
void BuildSkinTool(PlayerObject& player, HorseToolTypes type, Vec4 channels, const DataNode& care) {
    auto& tool = AddCareTool<HorseSkinTool>(player, type);
    const DataNode data = care[tool.Id];
    AddHeldModel(tool.Object(), tool.Id, data["in_hand"]);
    tool._targetLayerMask = MaskOf(kInteractableLayer);
    tool._paintChannels = channels;
    tool._useDistance = data["reach"].Positive();
    tool._offsetFromHit = data["offset_from_coat"].Float();
    tool.CleaningRadius = data["radius"].Positive();
    tool._particleSystem = AddCareParticles(tool.Object(), data["particles"]);
    tool._particlesEmitCountOnPaint = data["particles"]["count"].Int();
    tool.strokeSound = AddCareSound(tool.Object(), "care_" + tool.Id);
}

// Pincers and hammer are one tool here, under the id of the pincers. The hammer's model has to be
// made before its Animator can be fetched.
void BuildShoeingTools(PlayerObject& player, const DataNode& data) {
    auto& tool = AddCareTool<ChangeHorseShoeToolSet>(player, HorseToolTypes::Pincers);
    tool._animalLayerMask = MaskOf(kInteractableLayer);
    tool._pincers = AddHeldModel(tool.Object(), "pincers", data["pincers_in_hand"]);
    tool._hammer = AddHeldModel(tool.Object(), "hammer", data["hammer_in_hand"]);
    tool._hammerAnimation = tool._hammer->Get<Animator>();
    tool._hammerSuccessHitParticles = AddCareParticles(tool.Object(), data["sparks"]);
}

template <class Minigame>
Minigame& AddMinigame(HorseMinigamesManager& manager, HorseMinigame::Types type, HorseToolTypes tool,
                      const DataNode& care) {
    auto& minigame = manager.Object().AddChild("minigame").Add<Minigame>();
    minigame.Type = type;
    minigame.RequiredToolType = tool;
    minigame.ThresholdToStartMinigame = care["start_threshold"].Positive();
    // The finish threshold is declared in CoatMinigame, so the line is dropped at compile time for
    // a minigame that does not derive from it.
    if constexpr (std::is_base_of_v<CoatMinigame, Minigame>) {
        minigame.thresholdToFinishMinigame = care["finish_threshold"].Positive();
    }
    manager.minigames.emplace_back(minigame);
    return minigame;
}

// The camera, the pincers and the hammer start switched off, so that building the close-up neither
// takes over the view nor shows tools. These models are separate from the ones in the player's
// hand.
void BuildCloseUp(HorseshoeChangeHorseMinigame& minigame, const DataNode& data) {
    SceneObject& object = minigame.Object();
    minigame.distanceThreshold = data["match_distance"].Positive();
    minigame.virtualCamera = object.AddChild("hoof_camera").Add<VirtualCamera>();
    minigame.virtualCamera->fieldOfView = data["field_of_view"].Positive();
    minigame.virtualCamera->SetEnabled(false);
    minigame.pincers = Assets::Get().Instantiate("pincers", object);
    minigame.pincers->SetActive(false);
    minigame.hammer = Assets::Get().Instantiate("hammer", object);
    // One hit is one blow: a looping clip would not come to an end by itself.
    minigame.hammer->Get<Animator>().Clip("hit").loop = false;
    minigame.hammer->SetActive(false);
    minigame.sparks = AddCareParticles(object, data["sparks"]);
    minigame.pullSound = AddCareSound(object, "care_pull_nails");
    minigame.shoeSound = AddCareSound(object, "care_shoe");
    minigame.hammerSound = AddCareSound(object, "care_hammer");
}

// The manager gets each minigame twice: AddMinigame puts it in the common list, and the typed
// reference set here gives direct access to it.
void BuildMinigames(SceneObject& managers, const DataNode& care) {
    using Types = HorseMinigame::Types;
    auto& manager = managers.AddChild("horse_minigames").Add<HorseMinigamesManager>();
    manager.BrushingHorseMinigame =
        AddMinigame<BrushingHorseMinigame>(manager, Types::Brushing, HorseToolTypes::Brush, care);
    manager.CleaningHorseMinigame =
        AddMinigame<CleaningHorseMinigame>(manager, Types::Cleaning, HorseToolTypes::Sponge, care);
    auto& shoeing = AddMinigame<HorseshoeChangeHorseMinigame>(manager, Types::Horseshoe, HorseToolTypes::Pincers, care);
    BuildCloseUp(shoeing, care["shoeing"]);
    manager.HorseshoeChangeHorseMinigame = shoeing;
}

// The shoe's model says where its nails go.
std::vector<Ref<SceneObject>> AddNails(SceneObject& shoe, const SceneObject& pattern, const std::string& side) {
    std::vector<Ref<SceneObject>> nails;
    for (int index = 0; index < kNailsPerSide; ++index) {
        // The nails hang from the shoe and not from its skin, because SetHorseShoeGraphics empties
        // the skin's parent and would take them along. The pattern only lends them their poses.
        SceneObject& nail = AddIronwork("nail", shoe);
        nail.SetPose(pattern.Child(fmt::format("nail_{}_{}", side, index)));
        nails.emplace_back(nail);
    }
    return nails;
}

// The leg's name completes the names of the children: "front_left" needs hoof_front_left, and
// under it camera_front_left and both take-out points. The shoe and nails must be in place before
// HorseHoof::OnCreated runs, as it reads their positions.
HorseHoof& BuildHoof(SceneObject& horse, const std::string& leg) {
    SceneObject& sole = horse.Child("hoof_" + leg);
    auto& hoof = sole.Add<HorseHoof>();
    hoof.CameraPoint = sole.Child("camera_" + leg);
    hoof._horseShoeTakeOutPointLeft = sole.Child("take_out_left_" + leg);
    hoof._horseShoeTakeOutPointRight = sole.Child("take_out_right_" + leg);
    hoof.Glow = Assets::Get().Instantiate("hoof_glow", sole);
    // This node carries skin and nails together, so moving or hiding it affects both.
    hoof.HorseShoe = sole.AddChild("shoe");
    hoof._horseShoeSkinParent = hoof.HorseShoe->AddChild("shoe_skin");
    const SceneObject& pattern = AddIronwork("horseshoe_good", *hoof._horseShoeSkinParent);
    hoof.NailsLeft = AddNails(*hoof.HorseShoe, pattern, "left");
    hoof.NailsRight = AddNails(*hoof.HorseShoe, pattern, "right");
    return hoof;
}

// The constraints for all the legs sit on the horse object itself, so each is reached through its
// limb's reference. HorseLegs::SetLegUp raises or lowers the leg through the weight.
TwoBoneIk& BuildLegLift(SceneObject& horse, const std::string& leg) {
    auto& lift = horse.Add<TwoBoneIk>();
    lift.root = horse.Child("upper_" + leg);
    lift.mid = horse.Child("lower_" + leg);
    lift.tip = horse.Child("foot_" + leg);
    lift.target = horse.Child("ik_target_" + leg);
    lift.hint = horse.Child("ik_hint_" + leg);
    return lift;
}

}  // namespace

PlayerToolPickup& BuildToolStand(SceneObject& stand, const std::string& toolId) {
    // As a trigger, the stand is seen by the aim but not by the brush, which would lie down on it.
    auto& aimBox = stand.Child(stand.name + "_collider").Get<BoxCollider>();
    aimBox.isTrigger = true;
    SceneObject& core = aimBox.Object().AddChild("core");
    core.SetLayer(kDefaultLayer);
    // A box 2 units wide gets a core 1.7 wide.
    core.Add<BoxCollider>().size = aimBox.size * kStandCoreShare;

    auto& shown = stand.Child(stand.name + "_tool").Get<MeshRenderer>();
    // A copy is needed because fading the shared material in place would also fade the tool while
    // it is on its stand.
    auto ghost = std::make_shared<Material>(*shown.Materials().front());
    ghost->transparent = true;
    ghost->color = kTakenToolColor;

    auto& pickup = stand.Add<PlayerToolPickup>();
    pickup.connectedToolId = toolId;
    pickup.ticksOnlyWhilePressed = true;
    pickup.renderers = {shown};
    pickup.activeMaterials = {shown.Materials().front()};
    pickup.inactiveMaterials = {ghost};
    AddFocusOutline(stand);
    return pickup;
}

void BuildHorseCare(SceneObject& managers, PlayerObject& player, MainUIManager& screens) {
    const DataNode care = Assets::Get().Data("horse_care");
    managers.AddChild("paint_manager").Add<PaintManager>();
    BuildMinigames(managers, care);
    BuildMinigameScreens(screens);
    // The tools join the player's list in the order of kCareToolIds.
    BuildSkinTool(player, HorseToolTypes::Brush, HorseSkin::kHairMessChannel, care);
    BuildSkinTool(player, HorseToolTypes::Sponge, HorseSkin::kDirtChannel, care);
    BuildShoeingTools(player, care["shoeing"]);
}

// For "brush" this looks up stand_brush in the stable, and BuildToolStand then expects
// stand_brush_collider and stand_brush_tool under it.
std::vector<Ref<PlayerToolPickup>> BuildToolStands(SceneObject& stable) {
    std::vector<Ref<PlayerToolPickup>> stands;
    stands.reserve(kCareToolIds.size());
    for (const char* id : kCareToolIds)
        stands.emplace_back(BuildToolStand(stable.Child(fmt::format("stand_{}", id)), id));
    return stands;
}

void AddCoatAndHooves(SceneObject& horse) {
    SceneObject& coat = horse.Child("coat");
    auto& skin = coat.Add<HorseSkin>();
    skin._meshRenderer = coat.Get<MeshRenderer>();
    skin._maskTexture = Assets::Get().Picture("horses/coat_area").texture;

    auto& legs = horse.Add<HorseLegs>();
    // The index stands for the same leg in limbs, kHorseLegNames and HorseLeg, so the three must
    // keep one order: index 2 is back_left and BackLeft.
    for (std::size_t leg = 0; leg < legs.limbs.size(); ++leg) {
        legs.limbs[leg] = {BuildLegLift(horse, kHorseLegNames[leg]), BuildHoof(horse, kHorseLegNames[leg])};
    }
}

}  // namespace tallowin
