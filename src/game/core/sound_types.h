// The banks of sounds, and the clips within each. A member's value is its clip's place in the bank.
#pragma once

namespace tallowin {

enum class ClipType { MUSIC, WALK, PLAYER, GAMEPLAY, UI_EFFECT };

enum class MusicType { DEFAULT, LEVEL1 };

enum class UIClipType { TERMINAL_CLICK, CLICK, SHOW_SHOP, NOTIFICATION, COMPLETED, WRONG };

enum class PlayerEffect {
    OPEN,
    THROW,
    PUT_ON_SHELF,
    DROP,
    SCAN,
    CASHIER_DRAWER,
    PAYMENT_OK,
    PAYMENT_WRONG,
    BILL,
    COIN,
    PICK_UP,
    TERMINAL_START,
};

enum class GameplayEffect { PUT_ON_CHECKOUT, TUTORIAL_DONE };

}  // namespace tallowin
