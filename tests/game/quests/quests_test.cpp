/*
 * Plays the quest system through a running game and checks when a quest may start, how its
 * progress is counted and what finishing it pays. A test loads a prepared save whose tutorial step
 * decides whether quests can come, then cuts the live quest list down so that the random draw has
 * a known outcome. Time is moved by hurrying the game clock or by waiting out the cooldown. Orders
 * go through the robot, so that money, quest progress and the quest panel change together as in
 * play.
 */
#include "game/catalogue/product_manager.h"
#include "game/core/game_manager.h"
#include "game/hud/main_ui_manager.h"
#include "game/hud/quest_message_screen.h"
#include "game/quests/quest_base.h"
#include "game/quests/quests_manager.h"
#include "game/save/data_saver.h"
#include "game/tutorial/tutorial_manager.h"
#include "playtest/passing_time.h"
#include "playtest/prepared_save.h"
#include "playtest/prepared_saves.h"
#include "playtest/shopping.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

class QuestsTest : public NewGameTest {
protected:
    static QuestsManager& Quests() { return QuestsManager::Instance(); }
    static DataSaver& Saver() { return DataSaver::Instance(); }

    // The callback runs before the tutorial step is written, so whatever step it sets is
    // overridden. Passing the number of objectives means a finished tutorial, and one less leaves
    // the last lesson open.
    void StartAfterTutorial(int stepsBehind, void (*prepare)(PreparedSave&) = nullptr) {
        PreparedSave save = RichSave();
        if (prepare) prepare(save);
        save.tutorialStep = stepsBehind;
        StartFrom(session, save);
        GetIntoGame(robot);
    }

    // Leaves only the quest of that id to be drawn.
    static QuestBase& OnlyQuest(std::string_view id) {
        // This cuts the list of the running manager itself, so a restart brings the other quests
        // back into the draw. An id that is not in the list leaves it empty, and at(0) throws.
        std::erase_if(Quests().allQuests, [&](const Ref<QuestBase>& quest) { return quest->Id != id; });
        return *Quests().allQuests.at(0);
    }

    // Takes one box each of the first products in sorted order, or fewer if the catalogue is
    // shorter. The order is fixed, so repeated calls with 1 name the same product at the same
    // price.
    static std::vector<OrderLine> Lines(int count) {
        std::vector<OrderLine> lines;
        for (const ProductData* product : ProductManager::Instance().GetProductsSorted()) {
            if (std::ssize(lines) < count) lines.push_back({product, 1});
        }
        return lines;
    }

    std::string PanelText() const { return GameManager::Instance().mainUIManager->QuestScreen->ContentText->GetText(); }
};

TEST_F(QuestsTest, NoQuestComesBeforeTheTutorialIsDone) {
    // The last lesson waits for a repaired vehicle to be paid for.
    StartAfterTutorial(static_cast<int>(TutorialManager::Instance().PlayerObjectives.size()) - 1, AddWorkshopJobs);
    HurryToHour(robot, 15);
    ASSERT_FALSE(TutorialManager::Instance().IsCompleted());
    EXPECT_EQ(Quests().ActiveQuest(), nullptr);
}

TEST_F(QuestsTest, AfterTheTutorialAQuestStartsCountsSurvivesARestartAndPaysOnce) {
    StartAfterTutorial(static_cast<int>(TutorialManager::Instance().PlayerObjectives.size()));
    const QuestBase& ordering = OnlyQuest("order_products");
    EXPECT_EQ(Quests().ActiveQuest(), nullptr);
    HurryToHour(robot, 15);
    ASSERT_EQ(Quests().ActiveQuest(), &ordering);
    const int target = static_cast<int>(ordering.requiredProgress);
    // With a target of 1 the first order below would be empty and there would be no halfway state
    // to save.
    ASSERT_GE(target, 2);

    // One short of the target keeps the quest open. A target of 5, for example, orders 4 products
    // and the panel must end in ": 4/5".
    OrderBoxes(robot, Lines(target - 1));
    EXPECT_EQ(Quests().GetActiveQuestProgress(), static_cast<float>(target - 1));
    EXPECT_THAT(PanelText(), testing::EndsWith(fmt::format(": {}/{}", target - 1, target)));

    Restart();
    // The quest is looked up afresh and compared by id, because the reference taken before the
    // restart belongs to the earlier run.
    ASSERT_NE(Quests().ActiveQuest(), nullptr);
    EXPECT_EQ(Quests().ActiveQuest()->Id, "order_products");
    EXPECT_EQ(Quests().GetActiveQuestProgress(), static_cast<float>(target - 1));

    // The balance below adds up only if the reward is paid in dollars.
    ASSERT_EQ(Quests().ActiveQuest()->RewardType, PriceType::Money);
    const auto reward = static_cast<float>(Quests().ActiveQuest()->RewardValue);
    const float before = Saver().GetDollars();
    const float cost = Lines(1).front().item->GetBoxPrice();
    OrderBoxes(robot, Lines(1));
    EXPECT_FLOAT_EQ(Saver().GetDollars(), before - cost + reward);
    EXPECT_EQ(Quests().ActiveQuest(), nullptr);
    EXPECT_EQ(Quests().GetLastQuestId(), "order_products");

    // The same order once more must cost its full price, which shows that the reward is not paid a
    // second time.
    const float afterReward = Saver().GetDollars();
    OrderBoxes(robot, Lines(1));
    EXPECT_FLOAT_EQ(Saver().GetDollars(), afterReward - cost);
    // The afternoon's chance comes again with the new run, for another quest than the one just done.
    Restart();
    session.Wait(1);
    EXPECT_FLOAT_EQ(Saver().GetDollars(), afterReward - cost);
    EXPECT_EQ(Quests().GetLastQuestId(), "order_products");
    // Whether a quest is drawn here is left open. Only its id matters if there is one.
    if (Quests().ActiveQuest()) {
        EXPECT_NE(Quests().ActiveQuest()->Id, "order_products");
    }
}

TEST_F(QuestsTest, TheQuestJustDoneComesAgainOnlyWhenItIsTheOneLeftAndNeverWithinTheCooldown) {
    StartAfterTutorial(static_cast<int>(TutorialManager::Instance().PlayerObjectives.size()));
    // With two quests in the list, ruling out the one just done leaves a single candidate, so each
    // draw in the loop has a known result.
    std::erase_if(Quests().allQuests, [](const Ref<QuestBase>& quest) {
        return quest->Id != "serve_customers" && quest->Id != "sell_products";
    });
    // Loading may already have started one of the two, and a draw is wanted only if it has not.
    if (!Quests().ActiveQuest()) Quests().TryActiveNewRandomQuest();
    ASSERT_NE(Quests().ActiveQuest(), nullptr);
    Quests().CompleteActiveQuestForTesting();
    for (int round = 0; round < 6; ++round) {
        // Half the cooldown must still refuse a draw. The second wait ends 0.1 past the full
        // cooldown, where a draw must succeed.
        session.Wait(QuestsManager::kCooldownAfterQuest / 2);
        Quests().TryActiveNewRandomQuest();
        EXPECT_EQ(Quests().ActiveQuest(), nullptr) << round;
        session.Wait(QuestsManager::kCooldownAfterQuest / 2 + 0.1);
        const std::string last = Quests().GetLastQuestId();
        Quests().TryActiveNewRandomQuest();
        ASSERT_NE(Quests().ActiveQuest(), nullptr);
        EXPECT_NE(Quests().ActiveQuest()->Id, last) << round;
        Quests().CompleteActiveQuestForTesting();
    }

    OnlyQuest("sell_products");
    // Having a single quest left does not lift the cooldown, so it is waited out first.
    session.Wait(QuestsManager::kCooldownAfterQuest + 0.1);
    Quests().TryActiveNewRandomQuest();
    ASSERT_NE(Quests().ActiveQuest(), nullptr);
    EXPECT_EQ(Quests().ActiveQuest()->Id, "sell_products");
}

}  // namespace
}  // namespace tallowin
