/*
 * Checks what watched and skipped videos pay, that no request goes out before a server is named,
 * and that bad answers from the content server spoil neither the game nor the stored
 * configuration. Slow orders are written to the save and become pending through a restart; a
 * watched video then brings one of them in. Downloads run in real time, so the game is stepped
 * frame by frame until they are done.
 */
#include "engine/scene/time.h"
#include "game/computer/orders_manager.h"
#include "game/publishing/advertising_manager.h"
#include "playtest/shopping.h"
#include "playtest/watching_videos.h"
#include "plumix/ads/ads_manager.h"
#include "plumix/configuration_backup.h"
#include "support/content_server.h"
#include "support/goods_test.h"

namespace tallowin {
namespace {

constexpr const char* kDeliveryVideo = "delivery_speed_up_advert";

class AdvertisingTest : public GoodsTest {
protected:
    static void OrderSlowly(int lines) {
        CartEntry order(Product(kOats), 1);
        // The long order time keeps orders from arriving by themselves, so a drop in the pending
        // count is the video's doing.
        order.SetOrderTime(9000);
        DataSaver::Instance().SaveOrders(std::vector(lines, order), /*force=*/true);
    }
    static std::size_t Pending() { return OrdersManager::Instance().Orders().size(); }

    // Returns how many frames were played before the library reported.
    int RestartAndDownload() {
        session.Restart();
        // Stepping goes on while the download runs, so the number of frames also tells whether the
        // game kept going meanwhile.
        return StepInRealTime([this] { session.Step(); }, AdsManager::Initialized);
    }
};

TEST_F(AdvertisingTest, AWatchedVideoBringsOneDeliveryAndTheGameStandsStillMeanwhile) {
    OrderSlowly(3);
    KillAndRestart();
    SkipVideo(robot, kDeliveryVideo);
    EXPECT_EQ(Pending(), 3u);

    StartVideo(robot, kDeliveryVideo);
    const double start = Time::Now();
    // The key struck under the video must not start the clock again, but it isn't lost either: the
    // scale reads 2 once the video has closed.
    robot.Strike(Key::Digit2);
    // Neither the 20 seconds out of focus nor the return may move the clock or bring the delivery
    // early.
    session.Send(FocusEvent{false});
    session.Wait(20);
    session.Send(FocusEvent{true});
    session.Wait(2);
    EXPECT_EQ(Time::Now(), start);
    EXPECT_EQ(Pending(), 3u);

    WaitForVideoToClose(session);
    session.Wait(2);
    EXPECT_EQ(Pending(), 2u);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(AdvertisingTest, TheShopsVideosPayOnceWhenWatchedAlsoForAChildAndNothingGoesOut) {
    // Whatever the game asked of whichever host would come here instead.
    const LoopbackListener proxy;
    const std::string proxyAddress = proxy.Address();
    const ScopedVariable proxies[] = {{"all_proxy", proxyAddress.c_str()},
                                      {"http_proxy", proxyAddress.c_str()},
                                      {"https_proxy", proxyAddress.c_str()},
                                      {"no_proxy", ""},
                                      {"NO_PROXY", ""}};

    const auto means = [] { return std::pair(DataSaver::Instance().GetDollars(), DataSaver::Instance().GetPremium()); };
    for (const int age : {18, 10}) {
        session.StartScratchGame();
        GetIntoGame(robot, {.age = age});
        GoToComputer(robot);
        robot.Press("gifts_tab");
        const auto [dollars, premium] = means();

        SkipVideo(robot, "video_offer_dollars");
        SkipVideo(robot, "video_offer_premium");
        EXPECT_EQ(means(), std::pair(dollars, premium));
        WatchVideo(robot, "video_offer_dollars");
        EXPECT_EQ(means(), std::pair(dollars + 25, premium));
        WatchVideo(robot, "video_offer_premium");
        // Killing the game right after the second video shows that both rewards had been saved by
        // then.
        KillAndRestart();
        EXPECT_EQ(means(), std::pair(dollars + 25, premium + 10));
    }
    EXPECT_EQ(proxy.Connections(), 0);

    // Once a server is named, the proxy hears of it.
    WriteFileAtomically(session.DataFolder() / "settings.json", R"({"content_server": "http://127.0.0.1:1"})");
    session.Restart();
    // This gives the zero above its meaning: the same listener does get a connection once there is
    // a server to ask. Nothing has to answer at the named address, as reaching the proxy is
    // enough.
    StepInRealTime([this] { session.Step(); }, [&proxy] { return proxy.Connections() > 0; });
}

TEST_F(AdvertisingTest, NoAnswerOfTheServerSpoilsTheGameOrTheBackup) {
    // Replaces one field of the sample, found by a JSON pointer such as /meta/0/value, so that a
    // bad answer differs from a usable one in a single place.
    const auto changed = [](const char* field, const Json& value) {
        Json config = ContentServer::SampleConfig();
        config[Json::json_pointer(field)] = value;
        return DumpJson(config);
    };
    const std::string good = changed("/content", nullptr);
    // Usable in itself but different from the good one, so the backup would visibly change if the
    // body of a failed download were ever stored.
    const std::string other = changed("/config_ts", "2");
    const struct {
        const char* name;
        std::string body;
        ServerFault fault = ServerFault::None;
    } answers[] = {
        {"404", other, ServerFault::NotFound},
        {"500", other, ServerFault::InternalError},
        {"stall", other, ServerFault::Stall},
        {"cut", other, ServerFault::CutConnection},
        {"redirect loop", other, ServerFault::RedirectLoop},
        {"redirect to a file", other, ServerFault::RedirectToFile},
        {"endless", other, ServerFault::EndlessBody},
        {"garbage", "\xff\xfe<html>"},
        {"too deep", std::string(50000, '[')},
        {"wrong list", changed("/networks", "none")},
        {"wrong leaf", changed("/meta/0/value", Json::array())},
        {"no time stamp", changed("/meta_ts", nullptr)},
        {"decimal comma", changed("/networks/0/weight", "1,5")},
    };

    ContentServer server;
    server.NameIn(dataFolder.Path());
    server.Serve(ContentServer::kConfigPath, good);
    // Each round uses up one order through its video, so there is one for each of the 13 answers.
    OrderSlowly(std::size(answers));
    session.Kill();
    RestartAndDownload();
    // The rounds below compare the backup with this text, so going on without it would prove
    // nothing.
    ASSERT_EQ(ConfigurationBackup::GetLastSavedConfig(), good);
    EXPECT_EQ(AdvertisingManager::Instance().nextChecks, 5);

    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        const bool stalls = answer.fault == ServerFault::Stall;
        server.NameIn(dataFolder.Path(), stalls ? "1" : "60");
        server.Serve(ContentServer::kConfigPath, answer.body, answer.fault);
        const int frames = RestartAndDownload();
        if (stalls) {
            // More than 10 frames during the stall show that the game did not stand still waiting
            // for the server.
            EXPECT_GT(frames, 10);
        }
        EXPECT_EQ(ConfigurationBackup::GetLastSavedConfig(), good);
        // Only a download that failed falls back on the backup.
        EXPECT_EQ(Plumix::Initialized(), answer.fault != ServerFault::None);

        GetIntoGame(robot);
        const std::size_t before = Pending();
        // The video must play and bring a delivery whether or not the library came up in this
        // round.
        WatchVideo(robot, kDeliveryVideo);
        EXPECT_EQ(Pending(), before - 1);
    }
    // One line for each text that does not read as the record, and two for each that does not parse.
    expectedErrors = 4 + 2 * 2;
}

// A count that is itself a multiple moves on, so 10 gives 15 and not 10. An interval of 0 gives 0,
// where dividing by it would fail.
TEST(NextInterstitialCheckoutTest, IsTheNextMultipleAboveTheCount) {
    EXPECT_EQ(NextInterstitialCheckout(12, 5), 15);
    EXPECT_EQ(NextInterstitialCheckout(10, 5), 15);
    EXPECT_EQ(NextInterstitialCheckout(12, 0), 0);
}

}  // namespace

}  // namespace tallowin
