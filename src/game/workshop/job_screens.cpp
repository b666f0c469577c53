/*
 * Builds the workshop's job screens and fills them from the client being talked to. The price talk
 * answers through the callbacks in its context, while the details and claim screens keep a
 * reference to the client, read the job through it and report back to its methods. The details
 * screen also listens to job status changes between Show and Hide, and redraws its clock each
 * frame while a repair runs. BuildJobScreens has to run before a client opens any of them, as it
 * creates the widgets that the render methods write to.
 */
#include "game/workshop/job_screens.h"

#include <fmt/format.h>

#include <cmath>

#include "game/catalogue/product_data.h"
#include "game/catalogue/product_manager.h"
#include "game/clients/store_client.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/animated_button.h"
#include "game/hud/hud_parts.h"
#include "game/hud/main_ui_manager.h"
#include "game/hud/next_delivery_screen.h"
#include "game/save/data_saver.h"
#include "game/store/boxes/cardbox_general.h"
#include "game/workshop/job_client.h"
#include "game/workshop/jobs_manager.h"

namespace tallowin {
namespace {

// Below this the video may speed the repair up.
constexpr float kVideoSpeedUpTime = 180;
constexpr float kProfitPunch = 0.1f;
constexpr float kProfitPunchTime = 0.3f;
constexpr int kProfitPunchVibrato = 2;

constexpr float kJobCardWidth = 820;
constexpr float kJobPictureSize = 110;
constexpr float kJobBubbleSize = 44;
constexpr float kJobTilePadding = 8;
constexpr float kJobSpeedUpWidth = 190;
constexpr float kJobOkWidth = 150;

// Both forms keep two decimals: 12.5 gives 12.50$ here and $ 12.50 from DollarsBefore.
std::string DollarsAfter(float dollars) {
    return fmt::format("{:.2f}$", dollars);
}

std::string DollarsBefore(float dollars) {
    return fmt::format("$ {:.2f}", dollars);
}

// A null product blanks picture and name, so nothing of the product shown before is left standing.
void SetProduct(const ProductData* product, Image& image, Label& name) {
    image.SetSprite(product ? product->ProductSprite() : Sprite{});
    if (product) {
        name.SetKey(product->GetName());
    } else {
        name.SetText({});
    }
}

int WarehouseCount(int productId) {
    for (const WarehouseProductDatabox& stock : DataSaver::Instance().GetWarehouseProducts()) {
        // The first entry for the product decides, which relies on the stock holding one entry per
        // product; no entry counts as 0.
        if (stock.ProductId == productId) return stock.ProductCount;
    }
    return 0;
}

int BoxedCount(const ProductData* product) {
    int units = 0;
    for (const CardboxGeneral* box : Environment::Instance().GetAllCardboxes()) {
        // Boxes are matched by the address of their product data: two of them with 4 and 6 units
        // give 10. Without the test of product, a null one would match boxes that have no data.
        if (product && box->GetProductData() == product) units += box->GetProductsNumber();
    }
    return units;
}

std::string CountLine(std::string_view key, int count) {
    return fmt::format("{}: {}", LocalizationManager::GetLocalizedString(key), count);
}

Label& AddJobFigure(UiParent row, std::string captionKey) {
    Panel& tile = AddTile(row).FillWidth().Padding(kJobTilePadding).Gap(0);
    AddCaption(tile, std::move(captionKey)).AlignText(TextAlign::Centre).OneLine();
    return AddHeading(tile).AlignText(TextAlign::Centre).OneLine();
}

// Low on the screen, so that the client stays in sight. A tap beside the card must not reach the world.
Panel& AddJobCard(View& view) {
    // Covers the whole window, not just the safe area that holds the card, so taps at the very
    // edge are caught too.
    AddWidget(view, "shield").CoverWindow().catchesPointer = true;
    return AddCard(AddSafeArea(view)).Anchor(kBottomCentre).Width(kJobCardWidth);
}

Label& AddSpeech(UiParent card) {
    Widget& speech = AddRow(card);
    AddEmoji(speech, "💬", kJobBubbleSize);
    return AddBody(speech).FillWidth();
}

}  // namespace

int JobSpeedUpPremium(float secondsLeft) {
    // Shares the delivery price, so a change to that formula changes repairs as well.
    return DeliverySpeedUpPrice(secondsLeft);
}

// The offer.

void JobNegotiationsScreen::SetContext(Context value) {
    context = std::move(value);
    // An unset part is looked up as -1. If no product comes back, the earlier prices stay and
    // RenderProduct shows a blank.
    productData = ProductManager::Instance().GetProductData(context.JobClient->WantedProductId.value_or(-1));
    if (!productData) return;
    // The last two figures are taken for an Easy job; the minimum does not depend on the
    // difficulty.
    SetPrices(JobsManager::GetMinJobPriceForProduct(*productData),
              JobsManager::GetJobPricePremiumStart(*productData, JobDifficulty::Easy),
              JobsManager::GetMaxJobPriceForProduct(*productData, JobDifficulty::Easy));
}

void JobNegotiationsScreen::RenderDescription() {
    descriptionText->SetKey("UI_JOB_NEGOTIATIONS_DESC");
}

void JobNegotiationsScreen::RenderProduct() {
    SetProduct(productData, *productImage, *productNameText);
}

bool JobNegotiationsScreen::Accept(float price) {
    // Emptying the context before the callback runs lets each offer be answered once: a second
    // tap, or a Reject after an Accept, finds no client. The local copy keeps the callback alive
    // even if it sets a new context on this screen.
    const Context answered = std::exchange(context, {});
    return answered.JobClient && answered.OnAccept(*answered.JobClient, price);
}

void JobNegotiationsScreen::Reject() {
    if (const Context answered = std::exchange(context, {}); answered.JobClient) answered.OnReject(*answered.JobClient);
}

// A job under way.

void JobDetailsScreen::Show() {
    BaseUIScreen::Show();
    // Showing the screen twice without hiding it would otherwise subscribe it twice.
    ActiveJobDatabox::StatusChanged.Unsubscribe(*this, &JobDetailsScreen::OnJobStatusChanged);
    ActiveJobDatabox::StatusChanged.Subscribe(*this, &JobDetailsScreen::OnJobStatusChanged);
}

void JobDetailsScreen::Hide() {
    BaseUIScreen::Hide();
    ActiveJobDatabox::StatusChanged.Unsubscribe(*this, &JobDetailsScreen::OnJobStatusChanged);
    renderTimer = false;
}

ActiveJobDatabox* JobDetailsScreen::Job() const {
    // Null with no client or with one who only offers a job. The client owns the job and may drop
    // it, so the pointer is fetched anew for each use and not stored.
    return client ? client->GetJobData().get() : nullptr;
}

void JobDetailsScreen::SetContext(JobClient& value) {
    client = value;
    const ActiveJobDatabox* job = Job();
    productData = job ? ProductManager::Instance().GetProductData(job->RequiredProductId) : nullptr;
    Render();
}

void JobDetailsScreen::Render() {
    // Lowered first, so that every way out of here but the repair branch leaves FrameTick idle.
    renderTimer = false;
    const ActiveJobDatabox* job = Job();
    if (!job) return;
    descriptionText->SetKey("UI_JOB_CLIENT_WAITING_INFO");
    SetProduct(productData, *productImage, *productNameText);
    profitText->SetText(DollarsBefore(job->AcceptedPrice));

    // One group shows at a time. A Complete job matches neither branch and leaves both groups as
    // they were; OnJobStatusChanged closes the screen when a repair ends.
    if (job->Status == JobStatus::WaitingForComplete) {
        waitingForProductsGroup->SetActive(false);
        whileRepairingGroup->SetActive(true);
        renderTimer = true;
        RenderTimer(job->Timer);
    } else if (job->Status == JobStatus::IncompleteProducts) {
        waitingForProductsGroup->SetActive(true);
        whileRepairingGroup->SetActive(false);
        // Both counts are taken once per Render; unlike the clock, they do not follow changes
        // while the screen is open.
        inWarehouse->SetText(CountLine("UI_IN_WAREHOUSE", WarehouseCount(job->RequiredProductId)));
        inPackages->SetText(CountLine("UI_IN_PACKAGES", BoxedCount(productData)));
    }
}

void JobDetailsScreen::FrameTick() {
    if (!renderTimer) return;
    if (const ActiveJobDatabox* job = Job()) RenderTimer(job->Timer);
}

void JobDetailsScreen::RenderTimer(float time) {
    // Has to be stored before UpdateAdSpeedUpButton, which compares it. The gem price reads the
    // job's own Timer instead, which is what both callers pass in.
    timerValue = time;
    repairingTimerText->SetText(FormatJobCountdown(time));
    RenderPremiumCost();
    UpdateAdSpeedUpButton();
}

int JobDetailsScreen::GetRequiredPremium() const {
    const ActiveJobDatabox* job = Job();
    // The 0 is for display only: OnPremiumSpeedUpClick checks for a job before it asks for the
    // price.
    return job ? JobSpeedUpPremium(job->Timer) : 0;
}

void JobDetailsScreen::RenderPremiumCost() {
    premiumCostText->SetText(PremiumCostText(GetRequiredPremium()));
}

void JobDetailsScreen::UpdateAdSpeedUpButton() {
    // The limit itself is excluded: at 180 seconds the button is hidden, at 179.9 it shows. As
    // this runs on each tick of the clock, the button turns up by itself during a long repair.
    adSpeedUpButton->SetActive(timerValue < kVideoSpeedUpTime);
}

void JobDetailsScreen::Close() {
    // Hiding unsubscribes the screen before the client takes control back. The client reference is
    // kept, so the speed-up handlers can still reach the job after closing.
    Hide();
    if (client) client->OnJobDetailsDialogHide();
}

void JobDetailsScreen::OnOkClick() {
    // A button clicks a moment after its release, by when the screen may have closed.
    if (!IsVisible()) return;
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    Close();
}

void JobDetailsScreen::OnPremiumSpeedUpClick() {
    ActiveJobDatabox* job = Job();
    // The status is tested too, so that no gems are spent on a repair that has already ended.
    if (!IsVisible() || !job || job->Status != JobStatus::WaitingForComplete) return;
    // Priced at the moment of the tap, from the same Timer that the label is drawn from.
    const int required = GetRequiredPremium();
    GameManager& game = GameManager::Instance();
    if (!game.HasEnoughPremium(required)) return SoundEngine::Instance().PlayUIClip(UIClipType::WRONG);

    SoundEngine::Instance().PlayUIClip(UIClipType::COMPLETED);
    // Comes before the speed-up because it unsubscribes: if the job turns Complete below,
    // OnJobStatusChanged does not add a click and a second Close. It also lets the client finish
    // the talk before the new status reaches it.
    Close();
    // Grouped so that the save does not hold the spent gems without the faster repair, or the
    // reverse.
    DataSaver::Instance().SaveTogether([&] {
        game.DecreasePremium(required);
        JobsManager::Instance().SpeedUpActiveJob(*job);
    });
}

void JobDetailsScreen::OnAdSpeedUpClick() {
    if (!IsVisible()) return;
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    // Only asks for the video; the repair is sped up in OnAdSpeedUpClickComplete.
    GameManager::Instance().ShowRewarded(RewardedType::SPEED_UP_JOB, 0);
}

void JobDetailsScreen::OnAdSpeedUpClickComplete() {
    ActiveJobDatabox* job = Job();
    if (!job) return;
    SoundEngine::Instance().PlayUIClip(UIClipType::COMPLETED);
    Close();
    JobsManager::Instance().SpeedUpActiveJob(*job);
}

// Any repair that ends closes the screen as its OK would, click and all.
void JobDetailsScreen::OnJobStatusChanged(ActiveJobDatabox& job) {
    if (job.Status == JobStatus::Complete) OnOkClick();
}

// A finished job.

void ClaimJobScreen::SetContext(JobClient& value) {
    client = value;
    Render();
}

void ClaimJobScreen::Render() {
    const ActiveJobDatabox* job = client ? client->GetJobData().get() : nullptr;
    if (!job) return;
    const float cost = job->GetCost();
    // The same call with the same flag as in JobClient::TryBookMobilePayment, so the offer shown
    // is the sum paid out.
    const float income = job->GetIncome(client->NegotiationsUpgraded);
    contentText->SetKey("UI_CLAIM_JOB_DESC");
    costText->SetText(DollarsAfter(cost));
    offerText->SetText(DollarsAfter(income));
    profitText->SetText(DollarsAfter(income - cost));
    // A cost of 40 against an income of 55 shows 15.00$ in green, against 30 it shows -10.00$ in
    // red. Breaking even counts as green.
    profitText->SetColor(income - cost < 0 ? Theme::kRed : Theme::kGreen);

    const std::string raise =
        LocalizationManager::GetLocalizedStringParams("UI_RISE_PRICE", {TextArgument(UpgradeOfferPercentBonus)});
    upgradeOfferButtonText->SetText(fmt::format("{}<br>{}", raise, PremiumCostText(UpgradeOfferPremiumCost)));
    upgradeOfferButton->SetActive(!client->NegotiationsUpgraded);
}

void ClaimJobScreen::OnUpgradeOffer() {
    // The test of the flag keeps a late second tap from taking the gems again.
    if (!IsVisible() || !client || client->NegotiationsUpgraded) return;
    GameManager& game = GameManager::Instance();
    if (!game.HasEnoughPremium(UpgradeOfferPremiumCost)) return SoundEngine::Instance().PlayUIClip(UIClipType::WRONG);

    SoundEngine::Instance().PlayUIClip(UIClipType::COMPLETED);
    game.DecreasePremium(UpgradeOfferPremiumCost);
    // Kept on the client and not on the screen, so it outlasts this screen and reaches the
    // payment. Render then shows the new income and hides the button.
    client->NegotiationsUpgraded = true;
    Render();
    Tween::PunchScale(profitText, Vec3(kProfitPunch), kProfitPunchTime, kProfitPunchVibrato, /*elasticity=*/1);
}

void ClaimJobScreen::OnClaim() {
    if (!IsVisible() || !client) return;
    SoundEngine::Instance().PlayUIClip(UIClipType::COMPLETED);
    // The client hides this screen in turn, after which further taps fail the IsVisible test
    // above.
    client->OnClaimCompletedJob();
}

namespace {

JobNegotiationsScreen& BuildJobNegotiationsScreen(UiParent layer) {
    View& view = AddView(layer, "job_negotiations_screen", Transition::SlideFromRight);
    auto& screen = view.Object().Add<JobNegotiationsScreen>();
    DressPriceNegotiationScreen(screen, "job");
    return screen;
}

Button& AddJobSpeedUp(UiParent row, std::string name, ButtonKind kind) {
    auto& button = AddButton<AnimatedButton>(row, std::move(name), kind).Width(kJobSpeedUpWidth).Column();
    button.label->OneLine();
    // The button's own label is left for the price or the video text. This caption is added later,
    // so it is moved to index 0 to stand above it in the column.
    AddLabel(button, "UI_SPEED_UP", Theme::kSmallSize, kWhite).OneLine().Object().SetSiblingIndex(0);
    return button;
}

JobDetailsScreen& BuildJobDetailsScreen(UiParent layer) {
    View& view = AddView(layer, "job_details_screen", Transition::SlideFromBottom);
    auto& screen = view.Object().Add<JobDetailsScreen>();
    Panel& card = AddJobCard(view);
    screen.descriptionText = AddSpeech(card);

    // Short, so that the client's face stays in sight above it.
    Panel& product = AddTile(card, "product").Row(Theme::kGap);
    screen.productImage = AddImage(product, "picture").Size(kJobPictureSize);
    Widget& details = AddColumn(product).Gap(0).FillWidth();
    screen.productNameText = AddHeading(details).OneLine();
    screen.profitText = AddLabel(details, {}, Theme::kTitleSize, Theme::kGreen).OneLine();
    Widget& waiting = AddColumn(product, "waiting_for_parts").Gap(0).FillWidth();
    screen.inWarehouse = AddBody(waiting).OneLine();
    screen.inPackages = AddBody(waiting).OneLine();
    // This group sits in the product tile and the repairing one in the button row. OK belongs to
    // neither, so it stays when Render switches between them.
    screen.waitingForProductsGroup = waiting.Object();

    Widget& buttons = AddRow(card, "buttons").Gap(Theme::kGap);
    Widget& repairing = AddRow(buttons, "repairing").Gap(Theme::kGap).FillWidth();
    AddEmoji(repairing, "🔧", kJobBubbleSize);
    screen.repairingTimerText = AddLabel(repairing, {}, Theme::kTitleSize, Theme::kInk).OneLine().FillWidth();
    Button& premium = AddJobSpeedUp(repairing, "job_speed_up_premium", ButtonKind::Premium);
    premium.OnClick(screen, &JobDetailsScreen::OnPremiumSpeedUpClick);
    screen.premiumCostText = premium.label;
    Button& video = AddJobSpeedUp(repairing, "job_speed_up_video", ButtonKind::Confirm);
    video.OnClick(screen, &JobDetailsScreen::OnAdSpeedUpClick);
    video.label->SetKey("UI_WATCH_VIDEO");
    screen.adSpeedUpButton = video.Object();
    screen.whileRepairingGroup = repairing.Object();

    auto& ok = AddConfirmButton<AnimatedButton>(buttons, "job_details_ok", "UI_OK");
    ok.Width(kJobOkWidth).OnClick(screen, &JobDetailsScreen::OnOkClick);
    return screen;
}

ClaimJobScreen& BuildClaimJobScreen(UiParent layer) {
    View& view = AddView(layer, "claim_job_screen", Transition::SlideFromBottom);
    auto& screen = view.Object().Add<ClaimJobScreen>();
    Panel& card = AddJobCard(view);
    screen.contentText = AddSpeech(card);

    Widget& figures = AddRow(card).Stretch();
    screen.costText = AddJobFigure(figures, "UI_JOB_PART_COST");
    screen.offerText = AddJobFigure(figures, "UI_VEHICLE_OFFER");
    screen.profitText = AddJobFigure(figures, "UI_VEHICLE_PROFIT");

    Widget& buttons = AddRow(card).Stretch();
    // Its place stays empty once it has gone, or a second tap on it would claim.
    Widget& raisePlace = AddRow(buttons, "raise_place").FillWidth().Stretch();
    auto& raise = AddButton<AnimatedButton>(raisePlace, "job_raise", ButtonKind::Premium);
    raise.FillWidth().OnClick(screen, &ClaimJobScreen::OnUpgradeOffer);
    // The button alone is switched off, not raisePlace around it, which is what keeps the gap.
    screen.upgradeOfferButton = raise.Object();
    screen.upgradeOfferButtonText = raise.label;
    auto& claim = AddConfirmButton<AnimatedButton>(buttons, "job_claim", "UI_CLAIM");
    claim.FillWidth().OnClick(screen, &ClaimJobScreen::OnClaim);
    return screen;
}

}  // namespace

void BuildJobScreens(MainUIManager& screens) {
    screens.JobNegotiationsScreen = BuildJobNegotiationsScreen(*screens.layers.overlays);
    screens.JobDetailsScreen = BuildJobDetailsScreen(*screens.layers.overlays);
    screens.ClaimJobScreen = BuildClaimJobScreen(*screens.layers.overlays);
}

}  // namespace tallowin
