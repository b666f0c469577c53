// The built-in cloud store: one file to a key, in the folder that the setting `cloud_folder` names. Whatever keeps that
// folder the same on two devices carries the progress between them; while it is not there, the network counts as down.
#pragma once

#include <filesystem>

#include "engine/scene/component.h"
#include "sdk/cloud_store.h"

namespace tallowin {

class FolderCloudStore final : public Component, public CloudStore {
public:
    FolderCloudStore();

    bool IsAvailable() const override { return !folder.empty(); }
    bool IsNetworkReachable() const override;
    // A folder has nobody to sign in.
    std::string UserId() const override { return {}; }

    std::string GetString(std::string_view key) const override;
    // Changes go out within the call: the save that is made on quitting has no later frame.
    void SetString(std::string_view key, std::string_view value) override;
    void RemoveKey(std::string_view key) override;
    void Synchronize() override;

private:
    Routine Report(bool success);

    std::filesystem::path folder;
    bool changeFailed = false;
};

}  // namespace tallowin
