/*
 * Folds the active flag and matrix of every object under the scene's top objects, parents before
 * children, into one 64-bit number, written as sixteen hex digits.
 */
#include <bit>

#include "engine/scene/scene.h"
#include "playtest/scenarios.h"

namespace tallowin {
namespace {

// FNV-1a.
constexpr std::uint64_t kHashStart = 0xCBF29CE484222325;
constexpr std::uint64_t kHashPrime = 0x100000001B3;

void HashInto(std::uint64_t& hash, const SceneObject& object) {
    // Takes 32 bits at a step, where the usual FNV-1a takes single bytes.
    const auto mix = [&hash](std::uint32_t value) { hash = (hash ^ value) * kHashPrime; };
    mix(object.IsActive());
    // Raw bits, so even the smallest drift changes the hash.
    for (int i = 0; i < 16; ++i) mix(std::bit_cast<std::uint32_t>(object.Matrix()[i / 4][i % 4]));
    for (const SceneObject* child : object.Children()) HashInto(hash, *child);
}

}  // namespace

std::string HashScene() {
    std::uint64_t hash = kHashStart;
    for (const SceneObject* object : Scene::Get().TopObjects()) HashInto(hash, *object);
    return fmt::format("{:016x}", hash);
}

}  // namespace tallowin
