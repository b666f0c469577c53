/*
 * The library's front: static calls that work on one remembered PlumixState. Initialize asks for
 * the configuration; its arrival runs OnDownloadConfigCompleted, which parses it, sets up the ad
 * networks, the content and the cross promotion in turn, and then reports the outcome. Until that
 * has succeeded, calls differ in what they do: those about ad networks and GetAsset throw, those
 * about metadata find nothing, and those about promotions log an error or answer no.
 */
#include "plumix/plumix.h"

#include <algorithm>

#include "platform/open_url.h"
#include "plumix/ads/plumix_ads_manager.h"
#include "plumix/configuration_backup.h"
#include "plumix/configuration_downloader.h"
#include "plumix/configuration_parser.h"
#include "plumix/content/content_manager.h"
#include "plumix/content/cross_promo_manager.h"
#include "plumix/plumix_runner.h"
#include "sdk/dialog_service.h"
#include "sdk/remembered.h"

namespace tallowin {
namespace {

// The place of "Privacy Policy" among the buttons that ShowGdprWindow names.
constexpr int kPrivacyPolicyButton = 0;

// Filled in stages: the configuration with any download result, good or bad, and the networks,
// content and promotions only after a successful parse.
struct PlumixState final : Component {
    void OnDownloadConfigCompleted(const ConfigurationDownloader::DownloadConfigResult& result);
    bool StartFrom(const ConfigurationJson& json);
    void StartContent();

    std::optional<Configuration> _configuration;
    std::optional<AdsNetworksSystem> _adsNetworksSystem;
    std::optional<ContentManager> _contentManager;
    std::optional<CrossPromoManager> _crossPromoManager;
    Ref<PlumixDataDownloader> _dataDownloader;
    Ref<PlumixRunner> _runner;
    bool initialized = false;
    bool debugMode = false;
    bool isAgeRestrictedUser = false;
};

void PlumixState::OnDownloadConfigCompleted(const ConfigurationDownloader::DownloadConfigResult& result) {
    _configuration.emplace();
    if (!result.Success) Logger::Error("couldn't download any config. default behaviour is enabled.");
    // StartFrom runs only for a successful download. The ads manager and the event follow in
    // either case, so listeners hear of a failure too.
    const bool success = result.Success && StartFrom(result.ConfigurationJson);
    PlumixAdsManager::Initialize();
    Plumix::OnInitializationCompleted.Raise(success);
}

bool PlumixState::StartFrom(const ConfigurationJson& json) {
    Logger::Info("{}", json.ToIndentedJson());
    if (!ConfigurationParser::Parse(json, *_configuration)) {
        Logger::Error("couldn't parse configuration json object!");
        return false;
    }
    // Only after the parse, so that a text which cannot be used does not become the backup.
    if (json.textToBackUp) ConfigurationBackup::SubmitConfig(*json.textToBackUp);

    _adsNetworksSystem.emplace(_configuration->AdsNetworks);
    StartContent();
    Logger::Info("successfully initialized");
    // Set after StartContent. With nothing to fetch, the content event is raised inside that call,
    // and its listeners still see Initialized() as false.
    initialized = true;
    return true;
}

void PlumixState::StartContent() {
    ContentManager& content = _contentManager.emplace(_configuration->Content);
    content.OnContentDownloaded.Subscribe(*this, [] { Plumix::OnContentDownloaded.Raise(); });
    CrossPromoManager& promos = _crossPromoManager.emplace();
    promos.OnInitialized.Subscribe(*this, [] { Plumix::OnCrossPromoReady.Raise(); });
    // The captured references lead to the objects inside the state's optionals, not to locals, so
    // they stay good after this function returns, for as long as those optionals are not filled
    // anew.
    content.OnContentDownloaded.Subscribe(*this, [&] { promos.FeedWithAssets(content.GetAllAssets()); });
    // Comes last, because it may raise the content event at once, and the promotions are fed from
    // that event.
    content.Process();
}

PlumixState& Library() {
    return Remembered<PlumixState>();
}

// Throws std::bad_optional_access until a configuration has been parsed, and so does every public
// call that goes through here.
AdsNetworksSystem& NetworksSystem() {
    return Library()._adsNetworksSystem.value();
}

// Takes the state's own Ref by reference, so that the component made inside the lambda is the one
// that later calls find.
template <class T>
T& MadeOnFirstUse(Ref<T>& component, const char* objectName) {
    if (!component) Scene::Spawn([&] { component = Scene::Get().Add(objectName).Add<T>(); });
    return *component;
}

// Null before any download result, and also when the configuration has no metadata list. The
// pointer leads into the state, and a new configuration ends its life.
std::vector<MetadataEntry>* MetadataList() {
    std::optional<Configuration>& configuration = Library()._configuration;
    return configuration && configuration->Metadata ? &*configuration->Metadata : nullptr;
}

// Gives the first of several entries with the same key. Adding an entry may move the list, so do
// not keep the pointer.
MetadataEntry* FindMetadata(std::string_view key) {
    std::vector<MetadataEntry>* list = MetadataList();
    if (!list) return nullptr;
    const auto found = std::ranges::find(*list, key, &MetadataEntry::Key);
    return found == list->end() ? nullptr : &*found;
}

CrossPromoManager* ReachCrossPromo() {
    if (Library()._crossPromoManager) return &*Library()._crossPromoManager;
    Logger::Error("Couldn't access CrossPromoManager, probably Plumix is not initialized!");
    return nullptr;
}

void OnGdprDialogButton(int index) {
    Log::Info("OnDialogButton Pressed: {}", index);
    if (index == kPrivacyPolicyButton) OpenUrl(PlumixSettings::PrivacyPolicyURL());
}

}  // namespace

// The return value is false in every case; the outcome comes through OnInitializationCompleted.
bool Plumix::Initialize(const std::string& appKey, bool debugMode) {
    DebugMode() = debugMode;
    // Subscribed before the download is asked for, so that a result cannot be missed.
    ConfigurationDownloader::OnDownloadConfigCompleted.Subscribe(Library(), &PlumixState::OnDownloadConfigCompleted);
    if (debugMode) {
        ConfigurationDownloader::DownloadFromUrl(appKey);
    } else {
        ConfigurationDownloader::Download(appKey);
    }
    return false;
}

bool& Plumix::Initialized() {
    return Library().initialized;
}

bool& Plumix::DebugMode() {
    return Library().debugMode;
}

bool& Plumix::IsAgeRestrictedUser() {
    return Library().isAgeRestrictedUser;
}

// An empty text before any download result; after that, whatever the record holds, which may be
// none.
std::optional<std::string> Plumix::AppKey() {
    if (!Library()._configuration) return std::string();
    return Library()._configuration->ApplicationKey;
}

PlumixDataDownloader& Plumix::DataDownloader() {
    return MadeOnFirstUse(Library()._dataDownloader, "[PlumixDataDownloader]");
}

PlumixRunner& Plumix::Runner() {
    return MadeOnFirstUse(Library()._runner, "[PlumixRunner]");
}

bool Plumix::HasMetadataKey(std::string_view key) {
    return FindMetadata(key) != nullptr;
}

// None stands both for an unknown key and for an entry without a value; HasMetadataKey tells them
// apart.
std::optional<std::string> Plumix::GetMetadataValueRaw(std::string_view key) {
    const MetadataEntry* entry = FindMetadata(key);
    return entry ? entry->Value : std::nullopt;
}

// Changes the list in memory only, and the next download result replaces it. Without a list
// nothing is kept.
void Plumix::SetMetadataValue(const std::string& key, std::string value) {
    if (MetadataEntry* entry = FindMetadata(key)) {
        entry->Value = std::move(value);
    } else if (std::vector<MetadataEntry>* list = MetadataList()) {
        list->push_back({key, std::move(value)});
    }
}

const std::vector<AdsNetworksSystem::SupportedAdsType>& Plumix::SupportedAdsTypes() {
    return NetworksSystem().SupportedAdsTypes();
}

const AdsNetworksSystem::NetworkList& Plumix::SupportedAdsNetworks() {
    return NetworksSystem().SupportedAdsNetworks();
}

const AdsNetworksSystem::NetworkList* Plumix::GetSupportedAdsNetworksForType(std::string_view adType) {
    return NetworksSystem().GetSupportedAdsNetworksForType(adType);
}

AdsNetworksSystem::SupportedAdsNetwork Plumix::NextAdNetworkForType(int adTypeId) {
    return NetworksSystem().NextAdNetworkForType(adTypeId);
}

AdsNetworksSystem::SupportedAdsNetwork Plumix::NextAdNetworkForType(std::string_view adTypeName) {
    return NetworksSystem().NextAdNetworkForType(adTypeName);
}

bool Plumix::IsAdTypeSupported(std::string_view adTypeName) {
    return std::ranges::count(SupportedAdsTypes(), adTypeName, &AdsNetworksSystem::SupportedAdsType::TypeName) > 0;
}

bool Plumix::IsAdNetworkSupported(std::string_view networkName) {
    const auto nameOf = &AdsNetworksSystem::SupportedAdsNetwork::NetworkName;
    return std::ranges::count(SupportedAdsNetworks(), networkName, nameOf) > 0;
}

void Plumix::ReportAdNetworkSuccess(std::string_view adTypeName, std::string_view networkName) {
    NetworksSystem().ReportAdNetworkSuccess(adTypeName, networkName);
}

void Plumix::ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName) {
    NetworksSystem().ReportAdNetworkFail(adTypeName, networkName);
}

// True as soon as the manager exists, which may be before its downloads have ended. It is the
// condition for calling GetAsset, which throws without a manager.
bool Plumix::IsContentManagerReady() {
    return Library()._contentManager.has_value();
}

bool Plumix::GetAsset(std::string_view id, ContentAsset& asset) {
    return Library()._contentManager.value().GetAsset(id, asset);
}

// Follows the mode that Initialize set before it asked for the configuration, so content files
// come from the server that belongs to that mode.
std::string Plumix::GetUrlFromFilePath(std::string_view filePath) {
    return DebugMode() ? PlumixSettings::TestServerPathTemplate(filePath)
                       : PlumixSettings::ProductionServerPathTemplate(filePath);
}

bool Plumix::CrossPromoInitialized() {
    // Stays false after a good start if no video was on offer.
    return Library()._crossPromoManager && Library()._crossPromoManager->Ready();
}

// Every call that returns an offer uses up one show, so ask only when about to show it;
// CrossPromoInitialized asks without cost.
std::shared_ptr<CrossPromoData> Plumix::GetPromoData() {
    CrossPromoManager* promos = ReachCrossPromo();
    return promos ? promos->GetPromoData() : nullptr;
}

void Plumix::CrossPromoAdClicked(const CrossPromoData* data) {
    if (CrossPromoManager* promos = ReachCrossPromo()) promos->CrossPromoAdClicked(data);
}

bool Plumix::ShowGdprWindow() {
    DialogService& dialog = DialogService::Get();
    dialog.ButtonPressed.Subscribe(Library(), OnGdprDialogButton);
    dialog.Show("Important", PlumixSettings::GDPRMessage, "Privacy Policy", "Ok");
    // Says only that the dialog was asked for, not which button was pressed.
    return true;
}

}  // namespace tallowin
