// A content server on loopback, and the waiting that real requests need.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "loopback_server/loopback_server.h"
#include "platform/files.h"
#include "platform/json.h"
#include "plumix/plumix.h"
#include "support/engine_test.h"
#include "support/scoped_variable.h"

namespace tallowin {

struct ContentServer : LoopbackServer {
    static constexpr const char* kAppKey = "0123abcd";
    static constexpr const char* kConfigPath = "/0123abcd/config.json";

    // The one in the documentation.
    static Json SampleConfig() {
        return LoadJsonAsset(std::filesystem::canonical(ShippedAssets()).parent_path() / "docs/sample_config.json");
    }

    void NameIn(const std::filesystem::path& dataFolder, const char* timeLimit = "10") const {
        const Json settings{{"content_server", Address()}, {"app_key", kAppKey}, {"download_time_limit", timeLimit}};
        WriteFileAtomically(dataFolder / "settings.json", DumpJson(settings));
    }

    ScopedVariable noProxy{"no_proxy", "*"};
};

// Steps until the condition holds, and returns how many frames that took.
inline int StepInRealTime(const std::function<void()>& step, const std::function<bool()>& isOver) {
    constexpr int kMostFrames = 4000;
    int frames = 0;
    for (; frames < kMostFrames && !isOver(); ++frames) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(isOver()) << "a download never ended";
    return frames;
}

}  // namespace tallowin
