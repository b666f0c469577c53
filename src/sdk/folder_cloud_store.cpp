#include "sdk/folder_cloud_store.h"

#include <system_error>
#include <utility>

#include "platform/files.h"
#include "platform/settings.h"

namespace tallowin {

FolderCloudStore::FolderCloudStore() {
    const std::string named = Settings::Get().GetString("cloud_folder");
    if (named.empty()) return;
    // A relative path starts at the data folder, where the setting was made.
    folder = Folders::Get().data / named;
    // Only the last step of the path is made: a missing parent is a drive that is not mounted.
    std::error_code unreachable;
    std::filesystem::create_directory(folder, unreachable);
}

bool FolderCloudStore::IsNetworkReachable() const {
    std::error_code unreachable;
    return IsAvailable() && std::filesystem::is_directory(folder, unreachable);
}

std::string FolderCloudStore::GetString(std::string_view key) const {
    return IsAvailable() ? ReadFile(folder / key).value_or("") : "";
}

void FolderCloudStore::SetString(std::string_view key, std::string_view value) {
    if (!IsAvailable() || !WriteFileAtomically(folder / key, value)) changeFailed = true;
}

void FolderCloudStore::RemoveKey(std::string_view key) {
    if (!IsAvailable() || !RemoveFile(folder / key)) changeFailed = true;
}

void FolderCloudStore::Synchronize() {
    const bool changesWentOut = !std::exchange(changeFailed, false);
    StartRoutine(Report(changesWentOut && IsNetworkReachable()));
}

Routine FolderCloudStore::Report(bool success) {
    co_await NextFrame();
    SynchronizeCompleted.Raise(success);
}

}  // namespace tallowin
