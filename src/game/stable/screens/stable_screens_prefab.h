// Adds the stable's tabs to the computer, and builds the screen on which a hire is agreed.
#pragma once

namespace tallowin {

class MainUIManager;

void BuildStableScreens(MainUIManager& screens);

}  // namespace tallowin
