// The things that the player can do to an object, and what their buttons are called.
#pragma once

#include <string>

namespace tallowin {

enum class ActionType {
    PICK_UP,
    THROW,
    OPEN,
    CLOSE,
    PUT_ON,
    PLACE,
    USE,
    TRASH,
    SET_PRICE,
    OPEN_SHOP,
    LEAVE,
    ROTATE_LEFT,
    ROTATE_RIGHT,
    MOVE,
    REPAIR,
    CLEAN,
    TALK,
    OPEN_STORAGE,
    PICK_UP_FROM_SHELF,
    PUT_OFF,
};

struct ActionData {
    ActionType actionType = ActionType::PICK_UP;
    // A text key.
    std::string actionName = "Pick up";
};

}  // namespace tallowin
