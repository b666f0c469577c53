// The one look of every screen. Lengths are canvas units.
#pragma once

#include "engine/scene/color.h"

namespace tallowin {

struct Theme {
    static constexpr Color kCream = Color::Hex(0xFFF6E5);
    // Sunk into a card: behind a list, or under a slider.
    static constexpr Color kSand = Color::Hex(0xF0E0C2);
    static constexpr Color kTan = Color::Hex(0xD9C19A);
    // Raised from a card: a list's entry.
    static constexpr Color kPaper = Color::Hex(0xFFFDF8);
    static constexpr Color kInk = Color::Hex(0x3A2A1E);
    static constexpr Color kSoftInk = Color::Hex(0x76604C);
    static constexpr Color kGreen = Color::Hex(0x2F7D4F);
    static constexpr Color kRed = Color::Hex(0xC8452F);
    static constexpr Color kGold = Color::Hex(0xF2B632);
    static constexpr Color kBlue = Color::Hex(0x2F7FC8);
    static constexpr Color kShadow = Color::Hex(0x2A1C12, 0.3f);
    static constexpr Color kBackdrop = Color::Hex(0x2A1C12, 0.55f);

    static constexpr float kTitleSize = 42;
    static constexpr float kHeadingSize = 32;
    static constexpr float kButtonTextSize = 30;
    static constexpr float kBodySize = 26;
    static constexpr float kSmallSize = 24;

    static constexpr float kCardRadius = 32;
    static constexpr float kButtonRadius = 24;
    static constexpr float kTileRadius = 20;
    // Larger than any widget: gives a pill or a disc.
    static constexpr float kRound = 10000;

    // About 9 mm on a 6-inch phone.
    static constexpr float kMinButtonSize = 90;
    static constexpr float kIconSize = 44;
    static constexpr float kSafeMargin = 24;
    static constexpr float kCardPadding = 28;
    static constexpr float kGap = 16;
};

}  // namespace tallowin
