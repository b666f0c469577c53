// Owns the player's whole progress, as one record database in memory, and alone writes it: to four files in rotation
// and to the cloud store. Until the data has loaded, reads give a new game's values and nothing written is kept.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "game/core/singleton.h"
#include "game/save/active_job_databox.h"
#include "game/save/active_store_service_databox.h"
#include "game/save/furniture_records.h"
#include "game/save/goods_records.h"
#include "game/save/horse_databox.h"
#include "game/save/player_records.h"

namespace tallowin {

class RecordDatabase;
class SaveFiles;
struct SavedList;

class DataSaver : public Singleton<DataSaver> {
public:
    // Raised once, when the database is ready.
    static inline Event<> OnDataLoaded;
    // Raised just before the pending save: the moment for the orders and the boxes to write their lists, unforced.
    static inline Event<> CollectingTimedSave;
    // The answer to StartLoad: whether the cloud store was synchronised.
    Event<bool> e_OnCloudSaveInitialized;

    bool useCloudSave = true;
    // Seconds between pending saves.
    float saveTimeout = 30;

    DataSaver();
    ~DataSaver() override;

    void FrameTick() override { TimedSave(); }

    // Loading and saving: data_saver.cpp.

    void StartLoad();
    // Takes the newer of the local and the cloud copy, or with `forceNew` begins a new game.
    void LoadData(bool forceNew);
    bool IsDataLoaded() const { return dataLoaded; }
    bool IsCloudSynchronizationCompleted() const { return cloudSynchronizationCompleted; }
    // Writes the database now. If the file cannot be written, the pending save tries again.
    void SaveData();
    // Whatever `changes` would write at once is written once, after the last of them: money never reaches the disk
    // without what it bought.
    void SaveTogether(const std::function<void()>& changes);
    static void ClearLocalSave();
    static void ClearCloudSave();

    // The database without its time stamps and its count of starts: the same progress gives the same text, and the
    // same 16 hex digits.
    std::string ProgressText() const;
    std::string ProgressHash() const;

    // Single values that are written at once: data_saver_values.cpp.

    float GetDollars() const;
    void IncreaseDollars(float add);
    void DecreaseDollars(float min);
    bool HasEnoughMoney(float val) const { return val <= GetDollars(); }
    int GetPremium() const;
    void IncreasePremium(int toadd);
    void DecreasePremium(int tomin);
    int GetCheckouts() const;
    void IncreaseCheckouts();
    int GetExperience() const;
    void IncreaseExperience();
    int GetStoreLevel() const;
    void IncreaseStoreLevel();
    int GetTutorialStep() const;
    void IncreaseTutorialStep();
    int GetGameRuns() const;
    void IncreaseGameRuns();
    int GetStoreEnlargements() const;
    void IncreaseStoreEnlargements();
    int GetOrdersDone() const;
    void IncreaseOrders(int val);
    std::vector<int> GetUnlockedLicenses() const;
    bool IsLicenseUnlocked(int id) const;
    void SetLicenseUnlocked(int id);
    // 0 while the player has set none.
    float GetProductPrice(int productId) const;
    void SetProductPrice(int productID, float val);
    int GetConversionValue();
    void SetConversionValue(int cv, bool save);
    // Vehicles have no licences: both throw std::logic_error.
    bool IsVehicleLicenseUnlocked(int id) const;
    void SetVehicleLicenseUnlocked(int id);

    // Single values that wait for the next save of any kind.

    int GetDayNumber() const;
    void SetDayNumber(int num);
    float GetDayTime() const;
    void SetDayTime(float val);
    int GetReviewAsks() const;
    void IncreaseReviewAsks();
    bool GetShopOpen() const;
    void SetShopOpen(bool fl);
    void SaveExitTime();
    // Now, when no exit time can be read.
    WallTime GetLastCloseTime() const;
    bool HasMusicOff() const;
    void SetMusicOff(bool off);
    bool HasSoundOff() const;
    void SetSfxOff(bool off);
    bool HasDoubleJoystick() const;
    void SetDoubleJoystick(bool on);
    bool HasLowerResolution() const;
    void SetLowerResolution(bool on);
    float GetRotationSensitivity() const;
    void SetRotationSensitivity(float sensitivity);
    int GetHorseStableLevel() const;
    void SetHorseStableLevel(int value);
    IncomeBonusDatabox GetIncomeBonusData() const;
    void SetIncomeBonus(WallTime incomeBonusEndDate, float bonusPercentage);
    // The stored record itself, to be changed in place.
    QuestDatabox& GetQuestsData();
    void SetQuestsData(const QuestDatabox& questDatabox);
    int GetCompletedJobsCount() const;
    void IncreaseCompletedJobsCount();

    // Lists: data_saver_lists.cpp. With `force` a writer saves at once, without it within `saveTimeout`.

    std::vector<ShelfDatabox> LoadShelves();
    // A cupboard whose FurnitureIndex is negative has never been saved and gets the next free one. Returns the index.
    int SaveShelf(ShelfDatabox shelf, bool force);

    std::vector<HorseDatabox> LoadHorses();
    // A stall that already has a record keeps its HorseTypeId.
    void SaveHorse(const HorseDatabox& horse, bool force);
    void SaveHorses(const std::vector<HorseDatabox>& horses, bool force);
    void RemoveHorse(int stallId);

    std::vector<WarehouseProductDatabox> GetWarehouseProducts();
    void AddWarehouseProduct(int warehouseProductId, int countToAdd);
    void RemoveWarehouseProduct(int warehouseProductId, int countToRemove);

    // These four are replaced whole, so each stays as it was saved until it has been loaded: a world that is not up yet
    // would write an empty list over it.
    std::vector<CardboxDatabox> LoadCardboxes();
    void SaveCardboxes(const std::vector<CardboxDatabox>& cardboxes, bool force);
    std::vector<CartEntry> LoadOrders();
    void SaveOrders(const std::vector<CartEntry>& orders, bool force);
    std::vector<ActiveStoreServiceDatabox> LoadActiveStoreServices();
    void SaveActiveStoreServices(const std::vector<ActiveStoreServiceDatabox>& services, bool force);
    std::vector<std::shared_ptr<ActiveJobDatabox>> LoadActiveJobs();
    void SaveActiveJobs(const std::vector<std::shared_ptr<ActiveJobDatabox>>& jobs, bool force);

private:
    void OnSynchronizeComplete(bool success);
    void DataReady();
    void TimedSave();
    void PerformTimedSave();
    void WriteSaveInfo();
    bool CanReachCloud() const;

    template <class T>
    std::vector<std::shared_ptr<T>> LoadList(const SavedList& list);
    template <class T>
    void SaveList(const SavedList& list, const std::vector<std::shared_ptr<T>>& items, bool force);
    void SaveNowOrLater(bool force);

    std::unique_ptr<RecordDatabase> data;
    std::unique_ptr<SaveFiles> files;
    std::string _cloudSaveData;
    std::set<std::string_view> loadedLists;
    bool cloudSynchronizationCompleted = false;
    bool dataLoaded = false;
    bool needSave = false;
    bool holdingSaves = false;
    bool hasHeldSave = false;
    double lastSaveTime = 0;
};

}  // namespace tallowin
