// What grooming costs. It wears down the horses of the running game.
#pragma once

#include "platform/json.h"
#include "playtest/session.h"

namespace tallowin {

// Adds `paint_ms`, one stroke of the brush on a flank with its recount, and `horse_tick_ms`, the stat tick of a stable
// of eight with theirs. Both are medians.
void TimePainting(Session& session, Json& report);

}  // namespace tallowin
