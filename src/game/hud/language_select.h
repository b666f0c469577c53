// The settings' picker that steps through the languages. The localization remembers the choice, not the save.
#pragma once

#include "engine/ui/builders.h"

namespace tallowin {

class LanguageSelect : public Component {
public:
    // Follows "SETTINGS_LANGUAGE".
    Ref<Label> LanguageName;
    // The chosen language, in its own words.
    Ref<Label> choice;

    void SetNextLocaleSelected() { Step(1); }
    void SetPrevLocaleSelected() { Step(-1); }

    void OnFirstFrame() override { StartRoutine(FindSelected()); }

private:
    Routine FindSelected();
    void Step(int by);

    bool inited = false;
    int selected = 0;
};

LanguageSelect& BuildLanguageSelect(UiParent parent);

}  // namespace tallowin
