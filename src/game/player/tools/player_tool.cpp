/*
 * Keeps the pose that a tool and its first child have at creation, so that later code can move
 * both and ResetPosition can bring them back.
 */
#include "game/player/tools/player_tool.h"

namespace tallowin {

void PlayerTool::OnCreated() {
    defaultLocalPosition = Object().LocalPosition();
    defaultLocalRotation = Object().LocalRotation();
    // A tool with no children leaves firstChild null, which the methods below check before they
    // touch it.
    if (Object().Children().empty()) return;

    firstChild = Object().Children().front();
    firstChildDefaultLocalPosition = firstChild->LocalPosition();
    firstChildDefaultLocalRotation = firstChild->LocalRotation();
}

void PlayerTool::ResetPosition() {
    Object().SetLocalPosition(defaultLocalPosition);
    Object().SetLocalRotation(defaultLocalRotation);
    if (!firstChild) return;

    firstChild->SetLocalPosition(firstChildDefaultLocalPosition);
    firstChild->SetLocalRotation(firstChildDefaultLocalRotation);
}

void PlayerTool::ZeroChildPosition() {
    if (!firstChild) return;
    firstChild->SetLocalPosition({});
    firstChild->SetLocalEuler({});
}

}  // namespace tallowin
