/*
 * Decides on a new day whether to ask for a review, then runs the asking as a routine in two
 * stages: a request that yields a review info, and a launch that needs it. Each stage leaves its
 * answer in a shared record, which the routine looks at once a frame.
 */
#include "game/publishing/rate_my_app.h"

#include "engine/scene/time.h"
#include "game/save/data_saver.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "sdk/review_service.h"

namespace tallowin {
namespace {

constexpr const char* kReviewCheckLine = "[RateMyApp] Check Showing review request";
// Real seconds after the start in which nothing is asked.
constexpr double kReviewQuietTime = 10;
constexpr int kMostReviewAsks = 3;
constexpr int kDaysBetweenReviewAsks = 2;

// Shared with the service's callback, which may come after the routine has ended.
struct ReviewAnswer {
    bool arrived = false;
    ReviewError error;
    ReviewInfo info;
};

}  // namespace

RateMyApp::RateMyApp() : appUrl(Settings::Get().GetString("store_page")) {}

void RateMyApp::ShowRateApp() {
    Log::Info(kReviewCheckLine);
    DataSaver& saver = DataSaver::Instance();
    const int asks = saver.GetReviewAsks();
    if (Time::RealNow() <= kReviewQuietTime || asks >= kMostReviewAsks) return;
    // The asks are spread over the days: the first needs day 1 or later, the second day 3 (1 * 2 <
    // 3), the third day 5.
    if (std::int64_t{asks} * kDaysBetweenReviewAsks >= saver.GetDayNumber()) return;

    Log::Info(kReviewCheckLine);
    // Counted before any answer arrives, so a request that fails uses up an ask too.
    saver.IncreaseReviewAsks();
    ShowRating();
}

Routine RateMyApp::RequestReview() {
    const auto request = std::make_shared<ReviewAnswer>();
    ReviewService::Get().RequestReviewFlow([request](const ReviewError& error, const ReviewInfo& info) {
        *request = {true, error, info};
    });
    while (!request->arrived) co_await NextFrame();
    if (request->error) {
        Log::Info("Rate APP error: {}", *request->error);
        co_return;
    }

    // A fresh record, because the first one has already arrived and would end the wait at once.
    const auto launch = std::make_shared<ReviewAnswer>();
    ReviewService::Get().LaunchReviewFlow(request->info, [launch](const ReviewError& error) {
        *launch = {true, error};
    });
    while (!launch->arrived) co_await NextFrame();
    if (launch->error) Log::Info("Rate APP error 2: {}", *launch->error);
}

}  // namespace tallowin
