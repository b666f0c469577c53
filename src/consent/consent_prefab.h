// Puts the privacy flow together: the manager, the age question and the built-in consent provider.
#pragma once

namespace tallowin {

class KAV_Usercentrics_Manager;
class SceneObject;

// Brings its own canvas, above the game's. The flow starts by itself on the first frame.
KAV_Usercentrics_Manager& BuildConsent(SceneObject& parent);

}  // namespace tallowin
