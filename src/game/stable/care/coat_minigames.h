// Brushing and cleaning. Both run until the tool has rubbed enough of one channel out of the coat's mask, and then
// give the horse its full stat back.
#pragma once

#include "game/stable/care/horse_minigame.h"
#include "game/stable/care/mask_highlight_mode.h"

namespace tallowin {

class CoatMinigame : public HorseMinigame {
public:
    // Done when less than this share of the coat is left.
    float thresholdToFinishMinigame = 0.3f;

    void StartMinigame(tallowin::HorseEntity& horse) override;
    void FinishMinigame() override;
    bool ShouldFinish() override { return LevelLeft() < thresholdToFinishMinigame; }

    void FrameTick() override;

protected:
    virtual float LevelLeft() const = 0;
    virtual MaskHighlightMode Highlight() const = 0;
    virtual void RestoreStat() const = 0;

private:
    void OnToolUseSuccess();
    void KeepPlayerInStall() const;

    bool running = false;
};

class BrushingHorseMinigame : public CoatMinigame {
public:
    bool CanStart(const tallowin::HorseEntity& horse) const override;

protected:
    float LevelLeft() const override;
    MaskHighlightMode Highlight() const override { return MaskHighlightMode::HairMask; }
    void RestoreStat() const override;
};

class CleaningHorseMinigame : public CoatMinigame {
public:
    bool CanStart(const tallowin::HorseEntity& horse) const override;

protected:
    float LevelLeft() const override;
    MaskHighlightMode Highlight() const override { return MaskHighlightMode::DirtMask; }
    void RestoreStat() const override;
};

}  // namespace tallowin
