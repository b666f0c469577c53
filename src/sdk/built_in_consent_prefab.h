// The built-in consent provider with its two layers: the banner and the settings.
#pragma once

namespace tallowin {

class BuiltInConsent;
class SceneObject;

// The layers go on the canvas. The country is that of the settings, or else the device's.
BuiltInConsent& BuildBuiltInConsent(SceneObject& parent, SceneObject& canvas);

}  // namespace tallowin
