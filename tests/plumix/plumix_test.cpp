/*
 * Runs the content, cross-promotion and ad code against a loopback server that serves an editable
 * configuration and a still image. A test edits config and calls Start, which publishes it,
 * restarts the engine and steps until initialisation fails or the cross promotion is ready. The
 * data folder outlives each Start, so a later run meets the cache of the earlier ones. Outcomes
 * are read from return values, the words gathered in endings, the log, the server's requests and
 * the cache file.
 */
#include "engine/assets/image_file.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/view.h"
#include "platform/file_operations.h"
#include "plumix/ads/ads_network_applovin_max_sdk.h"
#include "plumix/ads/ads_network_engine_ads.h"
#include "plumix/ads/plumix_ads_manager.h"
#include "plumix/configuration_backup.h"
#include "plumix/content/cross_promo_data.h"
#include "sdk/built_in_dialog.h"
#include "sdk/built_in_providers.h"
#include "sdk/house_card.h"
#include "support/content_server.h"

namespace tallowin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kStillPath = "/promo/fair.png";

class PlumixTest : public EngineTest {
protected:
    // The base class has already started an engine by now, so the server's address takes effect
    // only with the restart in Start.
    PlumixTest() {
        server->NameIn(dataFolder.Path());
        server->Serve(kStillPath, EncodePng(Bitmap({3, 2})));
    }

    // Inserts at the front because the key may already be there, from the sample or an earlier
    // round, and the tests count on the first entry winning.
    void SetMeta(const char* key, const char* value) {
        config["meta"].insert(config["meta"].begin(), Json{{"key", key}, {"value", value}});
    }

    // A new run, up to the point where the content is complete and the ads are loaded.
    bool Start() {
        // After server.reset() nothing is published, and the run has to manage with the cache or
        // the defaults.
        if (server) server->Serve(ContentServer::kConfigPath, DumpJson(config));
        Restart();
        // Cleared after the restart, so that Logged counts only lines of the new run. The endings
        // are not cleared and add up over several starts.
        logLines.clear();
        card = Scene::Spawn([]() -> HouseCard& { return BuildBuiltInProviders(NewObject()); });
        AdsNetworkEngineAds::SetGameId("1");
        PlumixAdsManager::SetIdForAd("unity_ads", AdsNetworkEngineAds::kClassName);
        PlumixAdsManager::SetIdForAd("applovin_maxsdk", AdsNetworkApplovinMaxSdk::kClassName);

        const Lifetime listener;
        bool over = false;
        // Success is not yet the end, since the cross promotion is still to come; after a failure
        // there is nothing more to wait for.
        Plumix::OnInitializationCompleted.Subscribe(listener, [&](bool success) { over |= !success; });
        Plumix::OnCrossPromoReady.Subscribe(listener, [&] { over = true; });
        Plumix::Initialize(ContentServer::kAppKey, /*debugMode=*/false);
        StepInRealTime([this] { Step(); }, [&] { return over; });
        // The content is complete at this point; the ads get a few more frames to load.
        Step(5);
        return Plumix::Initialized();
    }

    // For each letter, the first letter of the next network, which then reports 's'uccess or 'f'ailure.
    static std::string Choices(std::string_view outcomes) {
        std::string choices;
        for (const char outcome : outcomes) {
            const std::string name = Plumix::NextAdNetworkForType("video").NetworkName;
            // An empty name means that no network may be used, and is written as '-'.
            choices += name.empty() ? '-' : name[0];
            (outcome == 's' ? Plumix::ReportAdNetworkSuccess : Plumix::ReportAdNetworkFail)("video", name);
        }
        return choices;
    }

    // The callbacks add words in the order they fire, so a callback that fires twice or not at all
    // changes the text.
    bool ShowVideo() {
        return PlumixAdsManager::ShowRewardedVideo([this] { endings += "paid "; }, [this] { endings += "failed "; });
    }
    void CloseCard() {
        card->Close();
        Step(5);
    }
    long Logged(const char* words) const {
        return std::ranges::count_if(logLines, [&](const auto& line) { return line.find(words) != std::string::npos; });
    }
    std::filesystem::path CacheFile() const { return dataFolder.Path() / "PlumixData.dat"; }

    // Optional, so that a test can take the server away halfway through.
    std::optional<ContentServer> server{std::in_place};
    Json config = ContentServer::SampleConfig();
    Ref<HouseCard> card;
    std::string endings;
};

TEST_F(PlumixTest, TheServerSteersTheOrderOfTheNetworks) {
    // The sample's lighter network is 'u', its heavier 'a'.
    const struct {
        const char *showType, *lighterCount, *heavierCount, *outcomes, *expected;
    } cases[] = {
        {"1", "1", "1", "sfsf", "auau"}, {"2", "1", "3", "ssssss", "uaaaua"}, {"2", "2", "2", "fsfs", "uaau"},
        {"2", "0", "1", "sss", "aaa"},   {"2", "0", "-1", "sf", "--"},        {"3", "1", "1", "ssfsffs", "uuuauau"},
    };
    // Type 1 alternates, heavier first. Type 2 gives each network its count of turns, lighter
    // first: counts 1 and 3 give u, aaa, u, a. A failure ends a turn early, so counts 2 and 2 with
    // "fsfs" give u, aa, u. A count of 0 skips the network, and with 0 and -1 none is left. Type 3
    // stays with the lighter until it fails, then gives the heavier one turn: uuu, a, u, a, u.
    for (const auto& each : cases) {
        SetMeta("show_type", each.showType);
        SetMeta("unity_ads", each.lighterCount);
        SetMeta("applovin_maxsdk", each.heavierCount);
        ASSERT_TRUE(Start());
        EXPECT_EQ(Choices(each.outcomes), each.expected) << "show type " << each.showType;
    }

    // Zero, an unknown type and a fraction all fall back to a weighted random draw. With one draw
    // in three going to 'u', 900 draws give 300 with a standard deviation of about 14, so a margin
    // of 45 is rarely exceeded by chance.
    for (const char* showType : {"0", "7", "1.5"}) {
        SetMeta("show_type", showType);
        ASSERT_TRUE(Start());
        const std::string drawn = Choices(std::string(900, 's'));
        EXPECT_NEAR(std::ranges::count(drawn, 'u'), 300, 45) << "show type " << showType;
    }
}

TEST_F(PlumixTest, EitherNetworkPaysForAWatchedVideoOnlyAndOnce) {
    ASSERT_TRUE(Start());
    // The networks take turns, so each gets one watched and one abandoned video in these four
    // rounds. The card is closed 0.1 s after or before its full length.
    for (const bool watches : {true, true, false, false}) {
        ASSERT_TRUE(ShowVideo());
        RunFor(HouseCard::kLength + (watches ? 0.1 : -0.1));
        CloseCard();
    }
    EXPECT_EQ(endings, "paid paid failed failed ");
    EXPECT_EQ(Logged("MaxSdk: ShowRewardedVideo"), 2);

    endings.clear();
    ASSERT_TRUE(ShowVideo());
    // The card is still open, so this request fails at once, ahead of the first one's payment, and
    // must not cost the first its reward.
    EXPECT_FALSE(ShowVideo());
    RunFor(10);
    EXPECT_EQ(endings, "failed paid ");
}

TEST_F(PlumixTest, ARequestThatNoNetworkServesFailsOnce) {
    // Leaves a single network, whose name matches no implementation.
    config["networks"].erase(0);
    config["networks"][0]["network_iid"] = "nobody";
    ASSERT_TRUE(Start());
    EXPECT_FALSE(ShowVideo());
    // The request goes round ten times before it gives up, but the caller hears of one failure, as
    // the endings below show.
    EXPECT_EQ(Logged("Cant show nobody, implementation found: False"), 10);

    config.erase("networks");
    config.erase("meta");
    ASSERT_TRUE(Start());
    EXPECT_FALSE(ShowVideo());
    EXPECT_EQ(Logged("video is not enabled for this application!"), 1);
    EXPECT_EQ(endings, "failed failed ");
}

TEST_F(PlumixTest, InterstitialsArePacedForEachLocation) {
    SetMeta("interstitial_stable_delay", "-1");
    ASSERT_TRUE(Start());
    const auto shows = [](const char* location) { return PlumixAdsManager::ShowInterstitial({}, {}, location); };
    // Start steps for as long as the downloads take, so the clock reads differently each time;
    // running up to a fixed time evens that out.
    RunFor(59 - Time::Now());
    EXPECT_FALSE(shows("gameover"));
    RunFor(2);
    // Refused at 61 s although "gameover" is allowed at that moment: a delay of -1 shuts a
    // location off.
    EXPECT_FALSE(shows("stable"));
    EXPECT_TRUE(shows("gameover"));
    CloseCard();
    // The configured delay is 90 s after a show: 89 s is too early, and 2 s more is enough.
    RunFor(89);
    EXPECT_FALSE(shows("gameover"));
    RunFor(2);
    EXPECT_TRUE(shows("gameover"));
}

TEST_F(PlumixTest, WithoutAConfigurationInterstitialsArePacedByTheDefaults) {
    server.reset();
    ASSERT_FALSE(Start());
    int refusals = 0;
    const auto shows = [&refusals] {
        return PlumixAdsManager::ShowInterstitial(
            {}, [&] { ++refusals; }, "gameover");
    };
    const auto secondsLeft = [] { return PlumixAdsManager::GetInterstitialTimeLeftToShow("gameover"); };

    // The first request makes the location wait until 60 s after the start.
    RunFor(30 - Time::Now());
    EXPECT_FALSE(shows());
    EXPECT_NEAR(secondsLeft(), 30, 0.1);

    // Once it is due, each attempt starts the delay, also one that no network can serve: the card is taken.
    RunFor(31);
    ASSERT_TRUE(ShowVideo());
    EXPECT_FALSE(shows());
    EXPECT_EQ(refusals, 2);
    EXPECT_NEAR(secondsLeft(), 60, 0.1);
    // Kept as a point in time, because closing the card also takes a few frames.
    const double due = Time::Now() + secondsLeft();

    CloseCard();
    RunFor(due - 0.5 - Time::Now());
    // A request that comes too early does not restart the delay, or the one a second later would
    // be refused as well.
    EXPECT_FALSE(shows());
    RunFor(1);
    EXPECT_TRUE(shows());
    EXPECT_EQ(refusals, 3);
}

TEST_F(PlumixTest, TheCacheFollowsTheConfigurationAndOutlivesTheServer) {
    ASSERT_TRUE(Start());
    EXPECT_THAT(server->TakeRequests(), ElementsAre(ContentServer::kConfigPath, kStillPath));
    // Neither the key nor the app ID may appear in the log, although the key is part of the
    // requested path.
    EXPECT_THAT(logLines, Not(Contains(HasSubstr(ContentServer::kAppKey))));
    EXPECT_THAT(logLines, Not(Contains(HasSubstr(config["app_id"].get<std::string>()))));

    // Only the metadata gets a new timestamp. The limit must change while the image comes from the
    // cache, so the server sees one request.
    config["content"][1].update({{"metats", "2"}, {"limit", "7"}});
    ASSERT_TRUE(Start());
    EXPECT_THAT(server->TakeRequests(), ElementsAre(ContentServer::kConfigPath));
    ContentAsset still;
    ASSERT_TRUE(Plumix::GetAsset("crosspromostatic_fair", still));
    EXPECT_EQ(still.ShowLimit, 7);
    EXPECT_EQ(still.Bytes, EncodePng(Bitmap({3, 2})));

    // A newer file timestamp makes the image load again, now at 5 by 4, which is the size expected
    // from the cache below.
    config["content"][1]["filets"] = 2;
    server->Serve(kStillPath, EncodePng(Bitmap({5, 4})));
    ASSERT_TRUE(Start());

    server.reset();
    ASSERT_TRUE(Start());
    // The order of the networks also comes from the cache, not just the content.
    EXPECT_EQ(Choices("ss"), "au");
    const auto promo = Plumix::GetPromoData();
    ASSERT_TRUE(promo && promo->StaticFrame);
    EXPECT_EQ(promo->StaticFrame->Size(), IVec2(5, 4));
}

TEST_F(PlumixTest, AnOfferEndsWithItsShowsAClickOrItsDate) {
    const auto isOffered = [this] { return Start() && Plumix::CrossPromoInitialized(); };
    // An image 5000 pixels wide yields no frame, but the offer still stands and its shows still
    // count.
    server->Serve(kStillPath, EncodePng(Bitmap({5000, 1})));
    ASSERT_TRUE(isOffered());
    // Each GetPromoData counts as a show, and three use up the limit, so the next start has no
    // offer.
    for (int show = 0; show < 3; ++show) EXPECT_EQ(Plumix::GetPromoData()->StaticFrame, nullptr);
    EXPECT_FALSE(isOffered());

    // A newer metadata timestamp renews the offer, whatever was used up before.
    config["content"][0]["metats"] = "2";
    ASSERT_TRUE(isOffered());
    Plumix::CrossPromoAdClicked(Plumix::GetPromoData().get());
    EXPECT_FALSE(isOffered());

    // The newer timestamp would renew the offer again, so only the expired date can be what ends
    // it.
    config["content"][0].update({{"metats", "3"}, {"validto", "1000"}});
    EXPECT_FALSE(isOffered());

    config.erase("content");
    ASSERT_TRUE(Start());
    // Entries that the configuration no longer lists leave the cache too.
    EXPECT_EQ(DecodeContentAssets(*ReadFile(CacheFile()))->size(), 0u);
}

TEST_F(PlumixTest, ManyOffersCostAStartNoMoreFileWritesThanOne) {
    // Each file is written whole, and put in place by one rename.
    struct CountedFileOperations final : FileOperations {
        int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
            ++writes;
            return FileOperations::Rename(from, to);
        }
        int writes = 0;
        ScopedFileOperations installed{*this};
    } files;

    int named = 0;
    const auto writesToStartWith = [&](int offers) {
        config["content"] = Json::array();
        for (int offer = 0; offer < offers; ++offer) {
            // The counter runs on across calls, so no name is in the cache and each offer is new
            // to the run.
            config["content"].push_back({{"name", fmt::format("crosspromo_{}", named++)},
                                         {"type", "video"},
                                         {"limit", "3"},
                                         {"metats", "1"},
                                         {"filets", "1"}});
        }
        const int before = files.writes;
        EXPECT_TRUE(Start() && Plumix::CrossPromoInitialized());
        return files.writes - before;
    };
    // This first run takes the writes that happen only once, so that they don't distort the
    // comparison.
    ASSERT_TRUE(Start());
    const int forOne = writesToStartWith(1);
    EXPECT_EQ(writesToStartWith(300), forOne);
}

TEST_F(PlumixTest, ADamagedOrUnwritableCacheIsFetchedAgain) {
    ASSERT_TRUE(Start());
    const std::string whole = *ReadFile(CacheFile());
    // Wherever the file is cut, decoding must throw rather than return part of the assets.
    for (std::size_t length = 8; length < whole.size(); ++length) {
        EXPECT_THROW(DecodeContentAssets(whole.substr(0, length)), std::invalid_argument) << length;
    }

    WriteFileAtomically(CacheFile(), whole.substr(0, 16) + std::string(8, '\xff'));
    ASSERT_TRUE(Start());
    EXPECT_EQ(Logged("Couldn't deserialize local content: "), 1);
    // The fetched content is encoded to the very same bytes, so the damaged file is fully
    // replaced.
    EXPECT_EQ(ReadFile(CacheFile()), whole);

    std::filesystem::remove(CacheFile());
    // A folder that isn't empty can neither be read as the cache nor replaced by a rename, so the
    // content has to be served from memory.
    std::filesystem::create_directories(CacheFile() / "in_the_way");
    ASSERT_TRUE(Start());
    ContentAsset still;
    EXPECT_TRUE(Plumix::GetAsset("crosspromostatic_fair", still));
}

TEST_F(PlumixTest, ABadContentEntryOrFileSpoilsOnlyItself) {
    // The unreadable limit becomes 0, while the date beside it is still taken.
    config["content"][0].update({{"validto", "9"}, {"limit", "many"}});
    // An entry of an unknown type, with a path that climbs out of its folder, must be dropped
    // without harming its neighbours.
    config["content"].push_back({{"name", "lost"}, {"type", "gif"}, {"file", "../../etc/passwd"}});
    ASSERT_TRUE(Start());
    ContentAsset asset;
    ASSERT_TRUE(Plumix::GetAsset("crosspromo_fair", asset));
    EXPECT_EQ(std::tuple(asset.ValidTo, asset.ShowLimit, asset.FileTimestamp), std::tuple(9, 0, 0));
    EXPECT_TRUE(Plumix::GetAsset("crosspromostatic_fair", asset));
    EXPECT_FALSE(Plumix::GetAsset("lost", asset));
}

TEST_F(PlumixTest, ThePrivacyNoticeHearsItsButtons) {
    ASSERT_TRUE(Start());
    Plumix::ShowGdprWindow();
    BuiltInDialog& dialog = *Scene::Get().Find<BuiltInDialog>();
    RunFor(1);
    Scene::Get().FindObject("device_dialog_second")->Get<Button>().Click();
    // Buttons are numbered from 0, so the second one reports 1.
    EXPECT_EQ(Logged("OnDialogButton Pressed: 1"), 1);
    EXPECT_FALSE(dialog.view->IsVisible());
}

}  // namespace

}  // namespace tallowin
