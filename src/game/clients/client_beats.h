// The pauses that every kind of client keeps between the steps of its visit, so that shoppers, gym visitors and the
// forecourt's drivers all move at one pace.
#pragma once

namespace tallowin {

// From the end of one step to the next decision, and between two tries of what did not work.
inline constexpr float kRethinkTime = 1;
// How long a complaint stays over a client's head.
inline constexpr float kComplaintTime = 4;

}  // namespace tallowin
