/*
 * Keeps a paintable mask for one horse, shows it through the horse's own material and reads back
 * how much is left to do. OnCreated makes the mask and its counter and must have run before Setup,
 * which hands the mask's texture to the copied material. Changes to a whole channel go through
 * Mix, and the counter's Updated event brings the two levels up to date, so they are only as fresh
 * as the last count.
 */
#include "game/stable/care/horse_skin.h"

#include "engine/paint/channel_counter.h"
#include "engine/scene/time.h"
#include "platform/log.h"

namespace tallowin {
namespace {

// Radians a second.
constexpr double kHighlightPulseSpeed = 2.5;

}  // namespace

void HorseSkin::OnCreated() {
    Paintable = Object().Add<tallowin::Paintable>();
    _paintableMask = {.Target = Object(), .PaintGroup = HorseSkinPaintableGroup};
    PaintableMaskUtils::CreateMask(_paintableMask, *Paintable, HorseSkinDirtMaskSize, HorseSkinDirtMaskSize,
                                   _materialIndex, kBlack);
    PaintableTexture& texture = *_paintableMask.Texture;
    texture.clearColor = kWhite;
    // The counter gets the same mask below; otherwise texels that cannot be painted would count
    // towards the levels.
    texture.localMask = _maskTexture;
    texture.Clear();

    _channelCounter = Object().Add<ChannelCounter>();
    _channelCounter->texture = texture;
    _channelCounter->mask = _maskTexture;
    _channelCounter->Updated.Subscribe(*this, &HorseSkin::UpdateLevels);
    Paintable->Activate();
}

void HorseSkin::Setup(MaterialPtr skinMaterial) {
    skinMaterialOriginal = std::move(skinMaterial);
    // With a shared material, the dirt and the highlight of this horse would show on every other
    // user of it.
    runtimeSkinMaterial = std::make_shared<Material>(*skinMaterialOriginal);
    runtimeSkinMaterial->dirtMask = _paintableMask.Texture->Current();
    std::vector<MaterialPtr> materials = _meshRenderer->Materials();
    // Only this slot changes; at() throws if _materialIndex lies beyond the renderer's materials.
    materials.at(_materialIndex) = runtimeSkinMaterial;
    _meshRenderer->SetMaterials(std::move(materials));
}

void HorseSkin::ClearDirt() {
    Log::Info("{}", PaintManager::Instance().Object().name);
    Mix(kBlack, MixTextureOp::Override, kDirtChannel);
}

void HorseSkin::Mix(Color color, MixTextureOp op, Vec4 channels) {
    // The counter counts again whenever the texture's revision has moved on.
    PaintManager::Instance().MixColor(_paintableMask, color, op, channels);
}

void HorseSkin::UpdateLevels() {
    const Vec4 shares = _channelCounter->Shares();
    DirtLevel = shares.r;
    MessyHairLevel = shares.g;
}

void HorseSkin::PrintDirtLevel() {
    UpdateLevels();
    Log::Info("Dirt level: {}", DirtLevel);
}

void HorseSkin::PrintHairMessLevel() {
    UpdateLevels();
    Log::Info("Hair mess level: {}", MessyHairLevel);
}

void HorseSkin::SetHighlight(MaskHighlightMode mode) {
    MaskHighlight = mode;
    SetFrameTicking(mode != MaskHighlightMode::None);
    // The mode may be chosen before Setup: the ticks then do nothing until there is a material.
    if (!runtimeSkinMaterial) return;
    // Both are cleared, so that a switch from one channel to the other does not leave the first
    // one lit at its last strength.
    runtimeSkinMaterial->dirtMaskHighlightVisibility = 0;
    runtimeSkinMaterial->hairMaskHighlightVisibility = 0;
}

void HorseSkin::UpdateMaskHighlight() {
    if (MaskHighlight == MaskHighlightMode::None || !runtimeSkinMaterial) return;
    // Moves the sine from -1..1 to 0..1, so a sine of 0 gives 0.5. One full pulse takes 2 pi /
    // 2.5, about 2.5 seconds.
    const auto pulse = static_cast<float>((std::sin(Time::Now() * kHighlightPulseSpeed) + 1) * 0.5);
    if (MaskHighlight == MaskHighlightMode::HairMask) {
        runtimeSkinMaterial->hairMaskHighlightVisibility = pulse;
    } else {
        runtimeSkinMaterial->dirtMaskHighlightVisibility = pulse;
    }
}

}  // namespace tallowin
