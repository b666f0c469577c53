/*
 * Plays through days, restarts, losses of focus and changes of consent, and compares the lines
 * written to the analytics log with the ones expected. Each reading returns only what is new since
 * the one before, so the order of readings matters: leaving one out would hand its lines to the
 * next check. Without consent, or for a child, the log has to stay empty.
 */
#include "game/hud/income_bonus_screen.h"
#include "game/publishing/analytics_manager.h"
#include "game/publishing/rate_my_app.h"
#include "game/save/data_saver.h"
#include "platform/files.h"
#include "playtest/passing_time.h"
#include "sdk/analytics_log.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

class AnalyticsTest : public NewGameTest {
protected:
    // What has been written since the last call.
    std::string NewLines() {
        const std::string all = ReadFile(AnalyticsLog::File()).value_or("");
        // Stores the new length and starts from the old one: with 40 characters seen and 100 in
        // the file, the last 60 come back. The file must not have become shorter in between, as
        // substr throws when it starts past the end.
        return all.substr(std::exchange(seen, all.size()));
    }

    void LeaveAndComeBack() {
        for (const bool focused : {false, true}) {
            session.Send(FocusEvent{focused});
            session.Step();
        }
    }

    void PlayADay() {
        HurryToNight(robot);
        EndTheDay(robot);
        session.Wait(3);
    }

    void ChangeConsent(const char* answer) {
        for (const char* button : {"settings_open", "settings_privacy", "age_confirm", answer}) robot.Press(button);
        session.Wait(1);
        // This button is pressed only if it is on offer, so the helper also works when the answer
        // leads somewhere without it.
        if (Robot::CanPress("settings_confirm")) robot.Press("settings_confirm");
    }

    std::size_t seen = 0;
};

TEST_F(AnalyticsTest, WithConsentTheLogHoldsTheEventsInOrder) {
    GetIntoGame(robot);
    EXPECT_EQ(NewLines(),
              "attribution: connect\nattribution: conversion 0 low\nattribution: conversion 1 low\n"
              "social: activate\nanalytics: DAY_0\nanalytics: DAY_\nanalytics: TUTORIAL_0\n");
    // A morning is reported before it is saved, and so under the number of the day that has ended.
    PlayADay();
    EXPECT_EQ(NewLines(), "analytics: DAY_0\nanalytics: DAY_\n");
    PlayADay();
    EXPECT_EQ(NewLines(), "analytics: DAY_1\nanalytics: DAY_\nreview: ask\n");
    LeaveAndComeBack();
    EXPECT_EQ(NewLines(), "attribution: connect\nsocial: activate\n");
    Restart();
    // A restart in the middle of a day starts no new day, so no line for one may appear.
    EXPECT_THAT(NewLines(), testing::AllOf(testing::HasSubstr("conversion 1 low"),
                                           testing::Not(testing::ContainsRegex("conversion 0|DAY_"))));

    for (const char* button : {"income_bonus_free", "income_bonus_premium"}) {
        Scene::Get().Find<IncomeBonusScreen>()->Show();
        robot.Press(button);
        session.Wait(1);
    }
    // The tutorial, resumed half a second into the run, reports its step again.
    EXPECT_EQ(NewLines(), "analytics: TUTORIAL_0\nanalytics: INCOME_BONUS_FREE\nanalytics: INCOME_BONUS_PREMIUM\n");

    // Day 30 still gets a line with its number besides the plain one; day 31 gets just the plain
    // one.
    AnalyticsManager::ReportDayStart(30);
    AnalyticsManager::ReportDayStart(31);
    EXPECT_EQ(NewLines(), "analytics: DAY_30\nanalytics: DAY_\nanalytics: DAY_\n");
    // 15 and 16 lie on either side of the step from low to medium. The value 1 reported afterwards
    // without the flag leaves no line.
    for (const int value : {15, 16, 30}) AnalyticsManager::ReportCV(value, /*always=*/true);
    AnalyticsManager::ReportCV(1, /*always=*/false);
    EXPECT_EQ(NewLines(),
              "attribution: conversion 15 low\nattribution: conversion 16 medium\nattribution: conversion 30 high\n");
}

TEST_F(AnalyticsTest, ARefusalOrAChildLeavesTheLogEmpty) {
    // Either reason must be enough alone: the first player only refuses, the second is only too
    // young.
    for (const Answers& answers : {Answers{.acceptsConsent = false}, Answers{.age = 10}}) {
        session.StartScratchGame();
        GetIntoGame(robot, answers);
        PlayADay();
        LeaveAndComeBack();
        Restart();
        EXPECT_EQ(NewLines(), "") << "age " << answers.age;
    }
}

TEST_F(AnalyticsTest, AChangeInTheSettingsHoldsAtOnce) {
    GetIntoGame(robot);
    for (const bool accepts : {false, true}) {
        ChangeConsent(accepts ? "consent_accept_all" : "consent_deny_all");
        // Throws away whatever the change itself wrote, so that the check below sees just the two
        // calls that follow.
        NewLines();
        AnalyticsManager::ReportTutorial(3);
        LeaveAndComeBack();
        EXPECT_EQ(NewLines(), accepts ? "analytics: TUTORIAL_3\nattribution: connect\nsocial: activate\n" : "");
    }
}

TEST_F(AnalyticsTest, AReviewIsAskedForEveryOtherDayThreeTimesAndNotRightAfterTheStart) {
    GetIntoGame(robot);
    Restart();
    DataSaver& saver = DataSaver::Instance();
    const auto asksAfterDay = [&saver](int day) {
        saver.SetDayNumber(day);
        RateMyApp::Instance().ShowRateApp();
        return saver.GetReviewAsks();
    };
    // Day 1 does raise the count in the list below, after 10 seconds of waiting, so the 0 here
    // comes from the restart just before.
    EXPECT_EQ(asksAfterDay(1), 0);
    session.Wait(10);
    std::vector<int> asks;
    for (int day = 0; day < 9; ++day) asks.push_back(asksAfterDay(day));
    // The count rises on days 1, 3 and 5. Day 7 would be next in turn, but three is the most.
    EXPECT_THAT(asks, testing::ElementsAre(0, 1, 1, 2, 2, 3, 3, 3, 3));
}

TEST_F(AnalyticsTest, AFullLogKeepsItsNewestLines) {
    for (int line = 0; line < 9000; ++line) AnalyticsLog::Append("test", std::to_string(line));
    const std::string log = NewLines();
    EXPECT_LE(log.size(), AnalyticsLog::kLargestSize);
    // The beginning shows that old lines are dropped whole: a cut in the middle of one would leave
    // a fragment in front.
    EXPECT_TRUE(log.starts_with("test: ") && log.ends_with("test: 8998\ntest: 8999\n"));
}

}  // namespace

}  // namespace tallowin
