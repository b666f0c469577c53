// The single values of the player's progress. Those that call SaveData are written at once; the rest wait.
#include <algorithm>
#include <stdexcept>

#include "engine/scene/time.h"
#include "game/save/data_saver.h"
#include "game/save/saved_values.h"
#include "game/save/stored_text.h"

namespace tallowin {
namespace {

// Reads and changes the player's single values, each through its descriptor in saved, which finds
// the value in the record database. Numbers are changed with Store or Add, while Edit gives access
// to the stored object itself, so that a list, a map or one member of a record can be changed in
// place. Progress such as money, experience, levels, licences and prices goes on to SaveData
// within the same call. Settings, the day, the shop's state, the stable, the income bonus and the
// quests change only in the database and reach the file with a later save.
constexpr const char* kNoVehicleLicenses = "vehicle licences are not implemented";

}  // namespace

float DataSaver::GetDollars() const {
    return saved::kDollars.Get(*data);
}

void DataSaver::IncreaseDollars(float add) {
    saved::kDollars.Add(*data, add);
    SaveData();
}

// `min` is the amount to take away, not a lower limit: 30 is passed on as -30, and IncreaseDollars
// does the writing.
void DataSaver::DecreaseDollars(float min) {
    IncreaseDollars(-min);
}

int DataSaver::GetPremium() const {
    return saved::kPremium.Get(*data);
}

void DataSaver::IncreasePremium(int toadd) {
    saved::kPremium.Add(*data, toadd);
    SaveData();
}

void DataSaver::DecreasePremium(int tomin) {
    // The subtraction is done in double, where an extreme tomin cannot overflow as it could in
    // int. The result stops at 0, so taking 8 from 5 stores 0 and not -3.
    saved::kPremium.Store(*data, std::max(0.0, static_cast<double>(GetPremium()) - tomin));
    SaveData();
}

int DataSaver::GetCheckouts() const {
    return saved::kCheckouts.Get(*data);
}

void DataSaver::IncreaseCheckouts() {
    saved::kCheckouts.Add(*data, 1);
    SaveData();
}

int DataSaver::GetExperience() const {
    return saved::kExperience.Get(*data);
}

void DataSaver::IncreaseExperience() {
    saved::kExperience.Add(*data, 1);
    SaveData();
}

int DataSaver::GetStoreLevel() const {
    return saved::kStoreLevel.Get(*data);
}

void DataSaver::IncreaseStoreLevel() {
    saved::kStoreLevel.Add(*data, 1);
    SaveData();
}

int DataSaver::GetTutorialStep() const {
    return saved::kTutorialStep.Get(*data);
}

void DataSaver::IncreaseTutorialStep() {
    saved::kTutorialStep.Add(*data, 1);
    SaveData();
}

int DataSaver::GetGameRuns() const {
    return saved::kGameRuns.Get(*data);
}

void DataSaver::IncreaseGameRuns() {
    saved::kGameRuns.Add(*data, 1);
    SaveData();
}

int DataSaver::GetStoreEnlargements() const {
    return saved::kStoreEnlargements.Get(*data);
}

void DataSaver::IncreaseStoreEnlargements() {
    saved::kStoreEnlargements.Add(*data, 1);
    SaveData();
}

int DataSaver::GetOrdersDone() const {
    return saved::kDoneOrders.Get(*data);
}

void DataSaver::IncreaseOrders(int val) {
    saved::kDoneOrders.Add(*data, val);
    SaveData();
}

std::vector<int> DataSaver::GetUnlockedLicenses() const {
    return saved::kLicenses.Get(*data);
}

bool DataSaver::IsLicenseUnlocked(int id) const {
    return std::ranges::count(GetUnlockedLicenses(), id) > 0;
}

void DataSaver::SetLicenseUnlocked(int id) {
    // The id is added only when it is missing, so unlocking a licence twice does not list it
    // twice. The save runs in both cases.
    if (!IsLicenseUnlocked(id)) saved::kLicenses.Edit(*data).push_back(id);
    SaveData();
}

float DataSaver::GetProductPrice(int productId) const {
    const auto& prices = saved::kProductPrices.Edit(*data);
    // Prices are kept under the id written as decimal text, so product 12 is found under "12".
    // SetProductPrice has to build its key in the same way.
    const auto found = prices.find(std::to_string(productId));
    // A product without a stored price gives 0, which the caller cannot tell from a stored price
    // of 0.
    return found == prices.end() ? 0 : PriceFromText(found->second);
}

void DataSaver::SetProductPrice(int productID, float val) {
    saved::kProductPrices.Edit(*data)[std::to_string(productID)] = PriceToText(val);
    SaveData();
}

int DataSaver::GetConversionValue() {
    return saved::kConversionValue.Edit(*data);
}

// With save false the new value waits in the database, so a caller can let one later save carry it
// along with other changes.
void DataSaver::SetConversionValue(int cv, bool save) {
    saved::kConversionValue.Store(*data, cv);
    if (save) SaveData();
}

bool DataSaver::IsVehicleLicenseUnlocked(int /*id*/) const {
    throw std::logic_error(kNoVehicleLicenses);
}

void DataSaver::SetVehicleLicenseUnlocked(int /*id*/) {
    throw std::logic_error(kNoVehicleLicenses);
}

int DataSaver::GetDayNumber() const {
    return saved::kDayNumber.Get(*data);
}

void DataSaver::SetDayNumber(int num) {
    saved::kDayNumber.Store(*data, num);
}

float DataSaver::GetDayTime() const {
    return saved::kDayTime.Get(*data);
}

void DataSaver::SetDayTime(float val) {
    saved::kDayTime.Store(*data, val);
}

int DataSaver::GetReviewAsks() const {
    return saved::kReviewAsks.Get(*data);
}

void DataSaver::IncreaseReviewAsks() {
    saved::kReviewAsks.Add(*data, 1);
}

bool DataSaver::GetShopOpen() const {
    return saved::kShopOpened.Get(*data);
}

void DataSaver::SetShopOpen(bool fl) {
    saved::kShopOpened.Edit(*data) = fl;
}

// Only the database gets the time here, so this has to run before the save that is meant to carry
// it. The text form must stay one that DateFromText can read, as GetLastCloseTime depends on it.
void DataSaver::SaveExitTime() {
    saved::kLastCloseTime.Edit(*data) = DateToText(Time::WallNow());
}

WallTime DataSaver::GetLastCloseTime() const {
    // When the text cannot be read as a date, the present stands in, so the time since the last
    // close comes out near zero instead of as some huge span.
    return DateFromText(saved::kLastCloseTime.Get(*data)).value_or(Time::WallNow());
}

bool DataSaver::HasMusicOff() const {
    return saved::kSettings.Get(*data).MusicOff;
}

void DataSaver::SetMusicOff(bool off) {
    // The settings share one record. Edit reaches the stored one, so this changes a single member
    // and leaves the others alone; the setters below work the same way.
    saved::kSettings.Edit(*data).MusicOff = off;
}

bool DataSaver::HasSoundOff() const {
    return saved::kSettings.Get(*data).SfxOff;
}

void DataSaver::SetSfxOff(bool off) {
    saved::kSettings.Edit(*data).SfxOff = off;
}

bool DataSaver::HasDoubleJoystick() const {
    return saved::kSettings.Get(*data).DoubleJoystick;
}

void DataSaver::SetDoubleJoystick(bool on) {
    saved::kSettings.Edit(*data).DoubleJoystick = on;
}

bool DataSaver::HasLowerResolution() const {
    return saved::kSettings.Get(*data).LowerResolution;
}

void DataSaver::SetLowerResolution(bool on) {
    saved::kSettings.Edit(*data).LowerResolution = on;
}

float DataSaver::GetRotationSensitivity() const {
    return saved::kSettings.Get(*data).RotationSensitivity;
}

void DataSaver::SetRotationSensitivity(float sensitivity) {
    saved::kSettings.Edit(*data).RotationSensitivity = sensitivity;
}

int DataSaver::GetHorseStableLevel() const {
    return saved::kHorseStableLevel.Get(*data);
}

void DataSaver::SetHorseStableLevel(int value) {
    saved::kHorseStableLevel.Store(*data, value);
}

IncomeBonusDatabox DataSaver::GetIncomeBonusData() const {
    return saved::kIncomeBonus.Get(*data);
}

void DataSaver::SetIncomeBonus(WallTime incomeBonusEndDate, float bonusPercentage) {
    // Both members are replaced together, so an old percentage never stays paired with a new end
    // date.
    saved::kIncomeBonus.Edit(*data) = {incomeBonusEndDate, bonusPercentage};
}

// The reference leads to the stored record, so what a caller changes through it is in the database
// without a call to SetQuestsData. The file still waits for a later save.
QuestDatabox& DataSaver::GetQuestsData() {
    return saved::kQuests.Edit(*data);
}

void DataSaver::SetQuestsData(const QuestDatabox& questDatabox) {
    GetQuestsData() = questDatabox;
}

int DataSaver::GetCompletedJobsCount() const {
    return saved::kJobsCompleted.Get(*data);
}

void DataSaver::IncreaseCompletedJobsCount() {
    saved::kJobsCompleted.Add(*data, 1);
}

}  // namespace tallowin
