// Puts the main canvas together: its layers, the on-screen controls, the HUD and the screens that belong to no one
// feature.
#pragma once

namespace tallowin {

class MainUIManager;

// Build it before the save is loaded: the settings screen is what applies the saved settings.
MainUIManager& BuildScreens();

}  // namespace tallowin
