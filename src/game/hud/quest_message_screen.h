// The panel of the active quest and its reward, which turns green for a moment when the quest is done.
#pragma once

#include <string>

#include "engine/ui/builders.h"
#include "game/core/price_type.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

class QuestMessageScreen : public BaseUIScreen {
public:
    Ref<Label> Title;
    Ref<Label> ContentText;
    Ref<Label> RewardText;
    Ref<SceneObject> Content;
    Ref<Widget> activeQuestGroup;
    Ref<Widget> completedQuestGroup;
    Ref<Label> rewardTextInCompletedGroup;

    void ShowMessage(const std::string& content, PriceType priceType, int priceValue);
    void OnCompletedQuest();

private:
    void ShowAsCompleted(bool completed);
};

// It stands below the `tutorial` while that is shown, and in its place otherwise.
QuestMessageScreen& BuildQuestMessageScreen(UiParent safeArea, View& tutorial);

}  // namespace tallowin
