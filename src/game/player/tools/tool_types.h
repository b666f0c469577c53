// The kinds of hand tool, and what comes of using one.
#pragma once

namespace tallowin {

enum class UseToolResult { None, Success, NoHit, Fail };

enum class HorseToolTypes { Brush, Sponge, Pincers };

}  // namespace tallowin
