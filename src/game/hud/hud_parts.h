// The pieces that the HUD and its neighbours share, on top of the widget kit. None of them catches the pointer.
#pragma once

#include <string>

#include "engine/ui/builders.h"

namespace tallowin {

// A colour picture from the emoji font.
Label& AddEmoji(UiParent parent, std::string emoji, float size);
// A small cream plate that floats over the world.
Panel& AddHudPlate(UiParent parent, std::string name = "plate");
// A dark, slightly clear one, for light text.
Panel& AddShadePlate(UiParent parent, std::string name = "plate");
// Makes a plate stand out from the others.
void Rim(Panel& plate, Color color);
// A plate with a picture and a text, for the notices at the top of the screen. Returns the text.
Label& AddNotice(UiParent parent, std::string emoji, std::string key = {});
// A view that is only as large as what is in it.
View& AddFittedView(UiParent parent, std::string name, Transition transition);
// One of those in the HUD's left column, `top` below the safe area's edge.
View& AddLeftPanel(UiParent safeArea, std::string name, float top, float maxHeight);

// "<gem> 12", in the long form of the tag.
std::string PremiumPriceText(int price);
// The same in the short form of the tag, which the negotiation and job screens write.
std::string PremiumCostText(int price);
// A short swell that draws the eye. One that is still running is finished first, so they never add up.
void PunchPanel(SceneObject& panel, float strength, float duration);

}  // namespace tallowin
