// Puts the built-in ad, analytics, attribution, social, review and dialog providers into the scene. Another provider
// takes the place of one of them here.
#pragma once

namespace tallowin {

class HouseCard;
class SceneObject;

// Returns the card that both ad providers show.
HouseCard& BuildBuiltInProviders(SceneObject& parent);

}  // namespace tallowin
