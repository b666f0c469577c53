// One horse's coat mask: red is dirt and green is tousled hair. The stats write whole channels, the brush and the
// sponge rub them out stroke by stroke, and the two levels tell how much of the coat is still to do.
#pragma once

#include "game/stable/care/mask_highlight_mode.h"
#include "game/stable/care/paint_manager.h"

namespace tallowin {

class ChannelCounter;

class HorseSkin : public Component {
public:
    static constexpr int HorseSkinPaintableGroup = PaintManager::HorseSkinPaintableGroup;
    static constexpr int HorseSkinDirtMaskSize = 512;
    static inline const Vec4 kDirtChannel{1, 0, 0, 0};
    static inline const Vec4 kHairMessChannel{0, 1, 0, 0};

    Ref<MeshRenderer> _meshRenderer;
    // Its red marks the texels that a player can reach; only those are painted and counted.
    std::shared_ptr<const Texture> _maskTexture;
    int _materialIndex = 0;

    // Shares of the coat, as last counted.
    float DirtLevel = 0;
    float MessyHairLevel = 0;

    // Gives the horse a copy of the material of its own, which shows the mask.
    void Setup(MaterialPtr skinMaterial);

    void SetDirtChannel(float amount) { Mix({amount, 0, 0, 0}, MixTextureOp::Override, kDirtChannel); }
    // Both channels in one go over the coat.
    void SetDirtAndHairMess(float dirt, float hairMess) {
        Mix({dirt, hairMess, 0, 0}, MixTextureOp::Override, kDirtChannel + kHairMessChannel);
    }
    void SetHairMessChannel(float amount) { Mix({0, amount, 0, 0}, MixTextureOp::Override, kHairMessChannel); }
    void IncrementDirtChannel(float amount) { Mix({amount, 0, 0, 0}, MixTextureOp::Add, kDirtChannel); }
    void IncrementHairMessChannel(float amount) { Mix({0, amount, 0, 0}, MixTextureOp::Add, kHairMessChannel); }
    void ClearDirt();
    void ClearHairMess() { Mix(kBlack, MixTextureOp::Override, kHairMessChannel); }

    void UpdateLevels();
    void PrintDirtLevel();
    void PrintHairMessLevel();
    void SetHighlight(MaskHighlightMode mode);

    // It ticks only while it shows a highlight.
    HorseSkin() { SetFrameTicking(false); }

    void OnCreated() override;
    void FrameTick() override { UpdateMaskHighlight(); }

private:
    void Mix(Color color, MixTextureOp op, Vec4 channels);
    void UpdateMaskHighlight();

    Ref<tallowin::Paintable> Paintable;
    PaintableMask _paintableMask;
    Ref<ChannelCounter> _channelCounter;
    MaterialPtr skinMaterialOriginal;
    MaterialPtr runtimeSkinMaterial;
    MaskHighlightMode MaskHighlight = MaskHighlightMode::None;
};

}  // namespace tallowin
