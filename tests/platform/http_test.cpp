/*
 * Runs the HTTP client against servers on the loopback interface, checking the cap on body size
 * and which URL schemes it will act on. Requests are asynchronous, so the fixture's helper starts
 * one and polls until its result can be taken.
 */
#include "platform/http.h"

#include <gtest/gtest.h>

#include <thread>

#include "loopback_server/loopback_server.h"
#include "platform/files.h"
#include "playtest/temp_folder.h"
#include "support/scoped_variable.h"

namespace tallowin {
namespace {

constexpr std::chrono::seconds kTimeLimit{10};
constexpr int kMostPolls = 2000;

class HttpClientTest : public testing::Test {
protected:
    HttpResult Fetch(const std::string& url, std::size_t bodyBytes = 64) {
        const HttpClient::RequestId request = http.Get(url, {kTimeLimit, bodyBytes});
        // Bounded, so a lost request ends the test: 2000 polls with 2 ms sleeps wait at least four
        // seconds.
        for (int poll = 0; poll < kMostPolls; ++poll) {
            http.Poll();
            if (std::optional<HttpResult> result = http.Take(request)) return *result;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ADD_FAILURE() << "the request to " << url << " never ended";
        return {};
    }

    // Declared first, so the variable is set before the server and client are constructed.
    ScopedVariable noProxy{"no_proxy", "*"};
    LoopbackServer server;
    HttpClient http;
};

TEST_F(HttpClientTest, ABodyArrivesUpToItsCapAndFailsOneByteBeyond) {
    const std::string note(64, 'x');
    server.Serve("/note", note);
    EXPECT_EQ(Fetch(server.Address() + "/note", note.size()).body, note);

    // One byte under the 64 sent: the result must be an error with no partial body.
    const HttpResult cut = Fetch(server.Address() + "/note", note.size() - 1);
    EXPECT_EQ(cut.body, std::nullopt);
    EXPECT_NE(cut.error, "");
}

TEST_F(HttpClientTest, SpeaksToNothingButTheWeb) {
    const TempFolder folder;
    WriteFileAtomically(folder.Path() / "note.txt", "private");
    // The file exists, so a missing file cannot explain the absent body.
    EXPECT_EQ(Fetch("file://" + (folder.Path() / "note.txt").string()).body, std::nullopt);

    const LoopbackListener listener;
    // Drops the four letters of "http" and keeps the rest, so each scheme below points at the
    // listener.
    const std::string loopback = listener.Address().substr(std::string_view("http").size());
    for (const char* scheme : {"dict", "ftp", "gopher", "telnet"}) {
        EXPECT_EQ(Fetch(scheme + loopback + "/").body, std::nullopt) << scheme;
    }
    EXPECT_EQ(listener.Connections(), 0);
    Fetch(listener.Address());
    // The same listener does count an http request, which gives the zero above its meaning.
    EXPECT_EQ(listener.Connections(), 1);
}

}  // namespace
}  // namespace tallowin
