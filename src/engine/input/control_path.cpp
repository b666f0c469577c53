/*
 * Turns a control path into the stick or key it names, by exact match with case counting, and
 * throws for all else.
 */
#include "engine/input/control_path.h"

#include "platform/fatal_error.h"

namespace tallowin {
namespace {

constexpr std::string_view kKeyboard = "<Keyboard>/";
// A character's position is its Key value: 'w' is 0 and '0' is 4.
constexpr std::string_view kKeyNames = "wasd0123456789";  // In the order of Key.
static_assert(kKeyNames.size() == static_cast<std::size_t>(Key::Count));

}  // namespace

Stick StickAt(std::string_view path) {
    if (path == kLeftStickPath) return Stick::Left;
    if (path == kRightStickPath) return Stick::Right;
    throw FatalError("the control path \"{}\" names no stick", path);
}

Key KeyAt(std::string_view path) {
    // Exactly one character may follow the prefix, so "<Keyboard>/10" is refused.
    if (path.starts_with(kKeyboard) && path.size() == kKeyboard.size() + 1) {
        const std::size_t index = kKeyNames.find(path.back());
        if (index != std::string_view::npos) return static_cast<Key>(index);
    }
    throw FatalError("the control path \"{}\" names no key", path);
}

}  // namespace tallowin
