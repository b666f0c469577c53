// How much experience each store level takes. Entry L of a table is the experience at which level L is left; a table
// rises, and has at least two entries.
#pragma once

#include <span>

namespace tallowin {

// Beyond the table its last step repeats for ever.
int ExperienceToLeaveLevel(std::span<const int> table, int level);
// The share of the way from this level to the next: 1 or more once the next is earned.
float LevelProgress(std::span<const int> table, int level, int experience);

}  // namespace tallowin
