/*
 * Reads a table of running experience totals, one for each level from 0, and extends it past its
 * end by repeating the last step.
 */
#include "game/core/store_level.h"

namespace tallowin {

int ExperienceToLeaveLevel(std::span<const int> table, int level) {
    const int count = static_cast<int>(table.size());
    if (level < count) return table[level];
    // With {100, 250, 450} the step is 200, so level 3 needs 650 and level 4 needs 850. This takes
    // at least two entries.
    const int lastStep = table[count - 1] - table[count - 2];
    return table.back() + (level - count + 1) * lastStep;
}

float LevelProgress(std::span<const int> table, int level, int experience) {
    const int previous = level == 0 ? 0 : ExperienceToLeaveLevel(table, level - 1);
    const int next = ExperienceToLeaveLevel(table, level);
    // In that table, 175 at level 1 gives (175 - 100) / (250 - 100) = 0.5. The result is not
    // clamped.
    return static_cast<float>(experience - previous) / static_cast<float>(next - previous);
}

}  // namespace tallowin
