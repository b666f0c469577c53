// The house card and its little meadow.
#pragma once

namespace tallowin {

class HouseCard;
class SceneObject;

HouseCard& BuildHouseCard(SceneObject& canvas);

}  // namespace tallowin
