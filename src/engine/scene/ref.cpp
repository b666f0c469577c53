/*
 * Hands out freed slots before growing the table; the generation has moved on by then, so an old
 * id does not match the new holder.
 */
#include "engine/scene/ref.h"

namespace tallowin {

Referable::Referable() {
    if (generations.empty()) generations.push_back(0);
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(0);
    }
    id = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Referable::~Referable() {
    ++generations[id.slot];
    freeSlots.push_back(id.slot);
}

}  // namespace tallowin
