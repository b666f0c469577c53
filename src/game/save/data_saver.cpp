#include "game/save/data_saver.h"

#include <fmt/chrono.h>

#include <utility>

#include "engine/scene/time.h"
#include "game/save/save_files.h"
#include "game/save/save_text.h"
#include "game/save/saved_values.h"
#include "platform/log.h"
#include "sdk/cloud_store.h"

namespace tallowin {
namespace {

constexpr std::string_view kCloudKey = "SAVE_DATA";
constexpr std::chrono::microseconds kLeastTimeBetweenSaves{1};

WallTime SaveTimeOf(std::optional<RecordDatabase>& data) {
    return data ? saved::kSaveInfo.Get(*data).SaveTime : kMinimumDate;
}

std::tm Calendar(WallTime time) {
    return fmt::gmtime(std::chrono::system_clock::to_time_t(time));
}

// The cloud copy wins a tie.
RecordDatabase GetLatestSave(std::optional<RecordDatabase> local, std::optional<RecordDatabase> cloud) {
    const WallTime localTime = SaveTimeOf(local);
    const WallTime cloudTime = SaveTimeOf(cloud);
    Log::Warning("LOCAL: {:%F %T} | CLOUD: {:%F %T}", Calendar(localTime), Calendar(cloudTime));
    return std::move(localTime > cloudTime ? *local : *cloud);
}

// If the file cannot be written the game starts all the same, and its first save tries again.
RecordDatabase CreateInitialSave(SaveFiles& files) {
    Log::Warning("DATA SAVER CreateInitialSave");
    RecordDatabase initial = InitialDatabase();
    files.WriteFirst(initial);
    return initial;
}

// 64-bit FNV-1a, which is the same on every machine.
std::uint64_t Hash(std::string_view text) {
    constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325;
    constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t hash = kOffsetBasis;
    for (const unsigned char byte : text) hash = (hash ^ byte) * kPrime;
    return hash;
}

}  // namespace

DataSaver::DataSaver()
    : data(std::make_unique<RecordDatabase>(InitialDatabase())), files(std::make_unique<SaveFiles>()) {}

DataSaver::~DataSaver() = default;

bool DataSaver::CanReachCloud() const {
    const CloudStore* cloud = CloudStore::TryGet();
    return useCloudSave && cloud && cloud->IsNetworkReachable();
}

void DataSaver::StartLoad() {
    if (!CanReachCloud()) {
        e_OnCloudSaveInitialized.Raise(false);
        return;
    }
    CloudStore::Get().SynchronizeCompleted.Subscribe(*this, &DataSaver::OnSynchronizeComplete);
    CloudStore::Get().Synchronize();
}

void DataSaver::OnSynchronizeComplete(bool success) {
    if (cloudSynchronizationCompleted) return;
    if (success) _cloudSaveData = CloudStore::Get().GetString(kCloudKey);
    Log::Info("CLOUD SYNCHRONIZATION: {}", success ? "True" : "False");
    cloudSynchronizationCompleted = true;
    e_OnCloudSaveInitialized.Raise(success);
}

void DataSaver::LoadData(bool forceNew) {
    // Also for a new game, whose save number has to pass those of the old files.
    std::optional<RecordDatabase> local = files->LoadNewest();

    std::optional<RecordDatabase> cloud;
    if (CanReachCloud() && !_cloudSaveData.empty()) cloud = ReadSaveText(_cloudSaveData, "the cloud copy");

    if (forceNew || !SaveFiles::AnyExists() || (!local && !cloud)) local = CreateInitialSave(*files);

    if (cloud) Log::Warning("DATA SAVER CLOUD SAVE DATA FOUND!");
    if (cloud && forceNew) {
        CloudStore::Get().RemoveKey(kCloudKey);
        _cloudSaveData.clear();
        cloud.reset();
    }

    *data = cloud ? GetLatestSave(std::move(local), std::move(cloud)) : std::move(*local);
    CompleteFromInitialDatabase(*data);
    DataReady();
}

void DataSaver::DataReady() {
    if (dataLoaded) return;
    Log::Warning("DATA SAVER OnDatabaseLoaded DataReady");
    dataLoaded = true;
    OnDataLoaded.Raise();
}

void DataSaver::SaveData() {
    if (!dataLoaded) return;
    hasHeldSave = holdingSaves;
    if (holdingSaves) return;

    Log::Warning("DATA SAVER : SAVE DATA");
    WriteSaveInfo();
    needSave = !files->WriteNext(*data);

    if (CanReachCloud() && CloudStore::Get().IsAvailable()) {
        CloudStore::Get().SetString(kCloudKey, WriteSaveText(*data));
        CloudStore::Get().Synchronize();
    }
}

void DataSaver::SaveTogether(const std::function<void()>& changes) {
    const bool wasHolding = std::exchange(holdingSaves, true);
    changes();
    holdingSaves = wasHolding;
    if (hasHeldSave) SaveData();
}

void DataSaver::WriteSaveInfo() {
    SaveInfoDatabox& info = saved::kSaveInfo.Edit(*data);
    // A save is later than the one it grew from, even on a clock that is behind or has been set back. Otherwise the
    // older copy would win at the next start.
    info.SaveTime = std::min(std::max(Time::WallNow(), info.SaveTime + kLeastTimeBetweenSaves), kMaximumDate);
    const CloudStore* cloud = CloudStore::TryGet();
    info.UserId = cloud ? cloud->UserId() : "";
}

void DataSaver::TimedSave() {
    if (needSave && Time::Now() - lastSaveTime >= saveTimeout) PerformTimedSave();
}

void DataSaver::PerformTimedSave() {
    CollectingTimedSave.Raise();
    lastSaveTime = Time::Now();
    SaveData();
}

void DataSaver::ClearLocalSave() {
    SaveFiles::RemoveAll();
}

void DataSaver::ClearCloudSave() {
    CloudStore* cloud = CloudStore::TryGet();
    if (!cloud) return;
    // The subscription holds its own owner, and lets go of it with the first report.
    const auto listener = std::make_shared<Lifetime>();
    cloud->SynchronizeCompleted.Subscribe(*listener, [cloud, listener](bool) {
        Log::Info("DATA SAVER SYNCHRONIZED DELETE");
        cloud->SynchronizeCompleted.Unsubscribe(*listener);
    });
    cloud->RemoveKey(kCloudKey);
    cloud->Synchronize();
}

std::string DataSaver::ProgressText() const {
    // Going through the text puts the members of every record in one order, whether or not it has been read yet.
    RecordDatabase progress = ReadSaveText(WriteSaveText(*data), "the progress").value();
    for (const std::string_view stamp : {saved::kSaveInfo.name, saved::kSaveNumber.name, saved::kLastCloseTime.name}) {
        progress.Remove(saved::kPlayer, stamp);
    }
    progress.Remove(saved::kPlayer, saved::kGameRuns.name);
    if (const auto bonus = saved::kIncomeBonus.Find(progress)) bonus->BonusEndDate = kMinimumDate;
    return WriteSaveText(progress);
}

std::string DataSaver::ProgressHash() const {
    return fmt::format("{:016x}", Hash(ProgressText()));
}

}  // namespace tallowin
