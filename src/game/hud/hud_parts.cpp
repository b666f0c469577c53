/*
 * Presets over the widget kit, which mostly return the widget they made so that the caller can go
 * on chaining settings and override the preset. The larger pieces are made of the smaller: a
 * notice is a HUD plate with a rim and an emoji, and a left panel is a fitted view with a place
 * and limits.
 */
#include "game/hud/hud_parts.h"

#include <fmt/format.h>

#include "game/hud/hud_layout.h"

namespace tallowin {
namespace {

constexpr float kPlateShadow = 12;
constexpr float kPlateSidePadding = 16;
constexpr float kShadeSidePadding = 24;
constexpr Color kShade = Color::Hex(0x2A1C12, 0.86f);
constexpr float kRimWidth = 4;
constexpr float kNoticeEmojiSize = 30;
constexpr float kNoticeEndPadding = 6;
constexpr int kPunchVibrato = 5;

}  // namespace

Label& AddEmoji(UiParent parent, std::string emoji, float size) {
    Label& label = AddLabel(parent, {}, size, kWhite).OneLine().AlignText(TextAlign::Centre);
    // Set as plain text, since the string that AddLabel takes is a localization key.
    label.SetText(std::move(emoji));
    return label.Size(size * kLineHeightPerSize);
}

Panel& AddHudPlate(UiParent parent, std::string name) {
    Panel& plate = AddPanel(parent, std::move(name), Theme::kCream, Theme::kTileRadius);
    plate.shadow = kPlateShadow;
    return plate.Row(hud_layout::kGap).Padding(kPlateSidePadding, hud_layout::kGap);
}

Panel& AddShadePlate(UiParent parent, std::string name) {
    Panel& plate = AddPanel(parent, std::move(name), kShade, Theme::kButtonRadius);
    return plate.Row(Theme::kGap).Padding(kShadeSidePadding, hud_layout::kGap);
}

void Rim(Panel& plate, Color color) {
    plate.borderWidth = kRimWidth;
    plate.borderColor = color;
}

Label& AddNotice(UiParent parent, std::string emoji, std::string key) {
    Panel& plate = AddHudPlate(parent).Padding(kPlateSidePadding, kNoticeEndPadding);
    Rim(plate.MaxHeight(hud_layout::kNoticeMaxHeight), Theme::kGold);
    AddEmoji(plate, std::move(emoji), kNoticeEmojiSize);
    return AddLabel(plate, std::move(key), Theme::kSmallSize, Theme::kInk);
}

View& AddFittedView(UiParent parent, std::string name, Transition transition) {
    return AddElement<View>(parent, std::move(name), transition);
}

View& AddLeftPanel(UiParent safeArea, std::string name, float top, float maxHeight) {
    // Offsets count upwards, so a distance down from the top edge is negative.
    View& view = AddFittedView(safeArea, std::move(name), Transition::SlideFromLeft).Anchor(kTopLeft, {0, -top});
    // The share of 0.32 reaches the cap of 400 when the safe area is 1250 wide; beyond that the
    // column stops growing.
    return view.FillWidth(hud_layout::kLeftColumnShare).MaxWidth(hud_layout::kLeftColumnMaxWidth).MaxHeight(maxHeight);
}

std::string PremiumPriceText(int price) {
    return fmt::format("<sprite index=1> {}", price);
}

std::string PremiumCostText(int price) {
    return fmt::format("<sprite=1> {}", price);
}

void PunchPanel(SceneObject& panel, float strength, float duration) {
    // Stops every tween on the panel, not only a punch. One cut off halfway leaves the panel
    // swollen, so the scale goes back to 1 before the next begins; a panel that rests at another
    // scale would lose it here.
    Tween::KillAll(panel);
    panel.SetLocalScale(Vec3(1));
    Tween::PunchScale(panel, Vec3(strength), duration, kPunchVibrato);
}

}  // namespace tallowin
