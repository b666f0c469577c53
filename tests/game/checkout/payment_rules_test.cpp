/*
 * Checks the sums of a cash sale and the reading of typed amounts through direct calls, without
 * shoppers or screens.
 */
#include "game/checkout/payment_rules.h"

#include <set>

#include "game/checkout/checkout.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

using PaymentRulesTest = EngineTest;

TEST_F(PaymentRulesTest, ShoppersHandOverTheExactAmountOrWholeUnitsAboveIt) {
    std::set<float> handedOver;
    // So many draws make it all but certain that every possible amount turns up. The set drops
    // repeats and sorts them for the comparison.
    for (int draw = 0; draw < 2000; ++draw) handedOver.insert(Checkout::GetCashRecieved(7.3f));
    EXPECT_THAT(handedOver, testing::ElementsAre(7.3f, 7.5f, 8, 8.5f, 9, 10, 15, 20, 30, 50, 100));
    EXPECT_EQ(CashForAmount(50, 50, 0), 100);
}

// Being short by less than a cent passes. Giving 16 makes an income of 7.3 + 2.7 - 16 = -6, and
// such a loss needs dollars for the whole 16, not just for the 6. Giving 10 leaves exactly 0 and
// needs none.
TEST(PaymentRules, ChangeMustBeEnoughAndNoMoreThanThePlayerCanAfford) {
    const struct {
        float given;
        float dollars;
        ChangeResult result;
        float income;
    } cases[] = {
        {2.7f, 0, ChangeResult::Accepted, 7.3f},    {2.6999f, 0, ChangeResult::Accepted, 7.3f},
        {2.69f, 0, ChangeResult::TooLittle, 7.31f}, {5, 0, ChangeResult::Accepted, 5},
        {10, 0, ChangeResult::Accepted, 0},         {16, 5, ChangeResult::TooMuch, -6},
        {16, 15.99f, ChangeResult::TooMuch, -6},    {16, 16, ChangeResult::Accepted, -6},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.given << " given with " << each.dollars);
        EXPECT_EQ(JudgeChange(7.3f, 2.7f, each.given, each.dollars), each.result);
        EXPECT_FLOAT_EQ(IncomeOfCashSale(7.3f, 2.7f, each.given), each.income);
    }
}

TEST(PaymentRules, TheTerminalReadsOnlyAWholeNumberText) {
    EXPECT_EQ(ParseAmount("12.5"), 12.5f);
    EXPECT_EQ(ParseAmount("012."), 12.0f);
    EXPECT_EQ(ParseAmount(".5"), 0.5f);
    for (const char* text : {"", ".", "1.2.", "1..2"}) EXPECT_EQ(ParseAmount(text), std::nullopt) << text;
}

}  // namespace
}  // namespace tallowin
