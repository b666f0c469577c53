#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <sstream>

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/render/renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scene.h"
#include "game/catalogue/product_data.h"
#include "game/catalogue/product_manager.h"
#include "game/clients/client_manager.h"
#include "game/clients/walking_client.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/game_time_manager.h"
#include "game/save/data_saver.h"
#include "game/stable/horse_stable.h"
#include "game/stable/horse_stall.h"
#include "game/stable/horses_manager.h"
#include "game/store/cupboard.h"
#include "game/store/store.h"
#include "platform/fatal_error.h"
#include "playtest/box_handling.h"
#include "playtest/first_run.h"
#include "playtest/paint_bench.h"
#include "playtest/passing_time.h"
#include "playtest/prepared_save.h"
#include "playtest/prepared_saves.h"
#include "playtest/scenarios.h"
#include "playtest/serving.h"
#include "playtest/shopping.h"
#include "playtest/store_skills.h"

namespace tallowin {
namespace {

constexpr double kRestTime = 5;
constexpr int kTimedSteps = 3000;
constexpr int kTimedFrames = 15;
// The widest that the game uses.
constexpr float kFieldOfView = 80;
constexpr float kEyeHeight = 1.65f;
constexpr float kHorseHeight = 1.2f;
// Shoppers, passers-by, riders and the workshop's clients, all come of themselves.
constexpr std::size_t kFullShopPeople = 12;
// Long enough for the most shoppers at once to come in, short enough that they are still choosing, not queueing.
constexpr double kPeopleTime = 100;
// Of the game's clock, that the full shop's part takes with room to spare. Shoppers come only by day.
constexpr float kFullShopDayTime = 8 * 3600;

struct Viewpoint {
    std::string name;
    Vec3 eye;
    Vec3 target;
};

const Viewpoint kStoreViewpoints[] = {
    {"front", {-0.8f, 1.65f, -9.2f}, {0, 1.65f, 0}},  // The whole front, from the pavement.
    {"door", {0, 1.65f, -1.2f}, {0, 1.4f, 10}},       // In at the door.
    {"aisle", {0, 1.65f, 6}, {0, 1.2f, 20}},          // Down the middle aisle.
    {"row", {-5.3f, 1.65f, 11.9f}, {5, 1.2f, 12}},    // Along a row of cupboards.
    {"back_wall", {0, 1.65f, 20.3f}, {0, 1.4f, 0}},   // From the back wall to the street.
    {"lot", {-28, 1.65f, -17}, {5, 1.65f, 0}},        // Across the whole lot.
};

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// By the kernel's record, so that loading the libraries counts too.
double MillisecondsSinceProcessStart() {
    constexpr int kFieldsFromNameToStartTime = 20;
    std::string status;
    std::getline(std::ifstream("/proc/self/stat"), status);
    std::istringstream fields(status.substr(status.rfind(')') + 1));
    std::string startTicks;
    for (int field = 0; field < kFieldsFromNameToStartTime; ++field) fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return 1e3 * (now.tv_sec + now.tv_nsec * 1e-9 - std::stod(startTicks) / sysconf(_SC_CLK_TCK));
}

// Of this program's own memory: unlike the kernel's resource count, the peak does not carry over from the process that
// started this one.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    }
    throw FatalError("the kernel does not tell the peak memory");
}

std::vector<double> TimeSteps(Session& session) {
    session.Wait(kRestTime);
    std::vector<double> samples;
    samples.reserve(kTimedSteps);
    for (int step = 0; step < kTimedSteps; ++step) samples.push_back(Milliseconds([&] { session.Step(); }));
    return samples;
}

double Mean(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

// From the stable's door towards the middle of its stalls, over the horses' backs.
Viewpoint StableViewpoint() {
    const HorseStable& stable = *Environment::Instance().Stable;
    Vec3 stalls{};
    for (const Ref<HorseStall>& stall : stable.HorseStalls) stalls += stall->Object().Position();
    stalls /= static_cast<float>(stable.HorseStalls.size());
    const Vec3 door = stable.DoorPoint->Position();
    return {"stable", {door.x, kEyeHeight, door.z}, {stalls.x, kHorseHeight, stalls.z}};
}

struct DrawFigures {
    double frameMs = 0;
    int drawCalls = 0;
    int triangles = 0;
    // For whoever has to bring the figures down: each viewpoint's worst, and where the triangles of its frame with
    // the most of them went.
    Json byViewpoint = Json::object();
};

// Pass by pass, the kinds that drew anything, each as [draw calls, triangles].
Json SpentOf(const RenderStats& stats) {
    Json spent = Json::object();
    for (int pass = 0; pass < static_cast<int>(DrawPass::kCount); ++pass) {
        for (int kind = 0; kind < static_cast<int>(DrawKind::kCount); ++kind) {
            const DrawTally& tally = stats.spent[pass][kind];
            if (tally.drawCalls == 0) continue;
            spent[NameOf(static_cast<DrawPass>(pass))][NameOf(static_cast<DrawKind>(kind))] = {tally.drawCalls,
                                                                                               tally.triangles};
        }
    }
    return spent;
}

// Each figure from the viewpoint that is worst for it.
DrawFigures TimeFrames(Session& session) {
    std::vector<Viewpoint> viewpoints(std::begin(kStoreViewpoints), std::end(kStoreViewpoints));
    viewpoints.push_back(StableViewpoint());

    auto& camera = Scene::Get().Add("bench_camera").Add<VirtualCamera>();
    camera.priority = 1;
    camera.fieldOfView = kFieldOfView;
    DrawFigures worst;
    for (const Viewpoint& viewpoint : viewpoints) {
        camera.Object().SetPose(viewpoint.eye, LookRotation(viewpoint.target - viewpoint.eye));
        session.Wait(2 * CameraRig::kBlendTime);
        session.Draw();
        std::vector<double> samples;
        int drawCalls = 0;
        int triangles = 0;
        Json spent;
        for (int frame = 0; frame < kTimedFrames; ++frame) {
            samples.push_back(Milliseconds([&] {
                session.Step();
                session.Draw();
            }));
            const RenderStats& stats = Renderer::Get().Stats();
            drawCalls = std::max(drawCalls, stats.drawCalls);
            if (stats.triangles > triangles) spent = SpentOf(stats);
            triangles = std::max(triangles, stats.triangles);
        }
        const double frameMs = Percentile(samples, 0.5);
        worst.byViewpoint[viewpoint.name] = {
            {"frame_ms", Rounded(frameMs)}, {"draw_calls", drawCalls}, {"triangles", triangles}, {"spent", spent}};
        worst.triangles = std::max(worst.triangles, triangles);
        worst.drawCalls = std::max(worst.drawCalls, drawCalls);
        worst.frameMs = std::max(worst.frameMs, frameMs);
    }
    camera.Object().Destroy();
    return worst;
}

// The cupboard goes back where it stood, so that the save that the bench leaves is the shop it found.
double TimeRebuildAfterMoving(SceneObject& cupboard) {
    NavMeshSurface& surface = *Scene::Get().Find<NavMeshSurface>();
    const Vec3 stood = cupboard.Position();
    cupboard.SetPosition(stood - kForward);
    const double milliseconds = Milliseconds([&] { surface.Build(); });
    cupboard.SetPosition(stood);
    surface.Build();
    return milliseconds;
}

bool IsTimeEnoughInTheDay() {
    const GameTimeManager& clock = GameTimeManager::Instance();
    const float dayEnd = GameManager::Instance().GetGameData()._dayEndTime;
    return clock.CurrentDayState == DayStateType::Day && clock.CurrentTime + kFullShopDayTime <= dayEnd;
}

// The last shoppers are served, and the day is ended.
void PlayOnToMorning(Robot& robot) {
    if (GameTimeManager::Instance().CurrentDayState == DayStateType::Day) HurryToNight(robot);
    if (ClientManager::Instance().HasShopingClients()) {
        TakeCheckout(robot);
        while (ClientManager::Instance().HasShopingClients()) ServeShopper(robot);
        LeaveCheckout(robot);
    }
    EndTheDay(robot);
}

// The full shop as its save has it, unless that was left late in the day or closed: then the player goes on into the
// next morning and opens the store, as anyone would.
void OpenForTheDay(Robot& robot) {
    if (!IsTimeEnoughInTheDay()) PlayOnToMorning(robot);
    SetStoreOpen(robot, true);
}

std::size_t PeopleAbout() {
    return Scene::Get().FindAll<WalkingClient>().size();
}

// Gives how many people there are, which is fewer than the full shop's if the game would not bring more in the time.
std::size_t AwaitFullShop(Session& session) {
    const std::vector<Ref<HorseEntity>>& horses = HorsesManager::Instance().GetHorses();
    session.WaitUntil("a horse in every stall", [&horses] { return std::ssize(horses) == HorseDatabox::kStallCount; });
    const double deadline = session.Elapsed() + kPeopleTime;
    while (PeopleAbout() < kFullShopPeople && session.Elapsed() < deadline) session.Step();
    return PeopleAbout();
}

// Every step of the session's while it lives.
class StepRecord {
public:
    explicit StepRecord(Session& session) : session(session) { session.stepTimes = &steps; }
    StepRecord(const StepRecord&) = delete;
    StepRecord& operator=(const StepRecord&) = delete;
    ~StepRecord() { session.stepTimes = nullptr; }

    double Worst() const { return std::ranges::max(steps); }

private:
    Session& session;
    std::vector<double> steps;
};

// A payment at the checkout, the computer, and the delivery of what was ordered there.
double WorstStepWhilePlaying(Robot& robot) {
    const StepRecord record(robot.GetSession());
    TakeCheckout(robot);
    ServeShopper(robot);
    LeaveCheckout(robot);
    OrderBoxes(robot, {{ProductManager::Instance().GetAllProducts().front(), 1}});
    WaitForDeliveries(robot);
    return record.Worst();
}

}  // namespace

int BenchFromNewFullShop(const LaunchOptions& options, const std::vector<std::string>& arguments) {
    {
        Session session(options);
        ReplaceSave(session, FullShopSave());
        if (session.Errors() > 0) throw FatalError("the game logged errors while the full shop's save was made");
    }
    // Or the run below would do the same again, and so on for ever.
    if (!Session::HasSave(options.dataFolder)) throw FatalError("the full shop's save did not stay");

    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (const int failure = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ)) {
        throw FatalError("cannot run the bench on the full shop: {}", std::strerror(failure));
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw FatalError("cannot wait for the bench: {}", std::strerror(errno));
    }
    // A run that a signal ended, as a shell reports it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void PlayBench(Session& session, Json& report) {
    WaitForBringUp(session);
    session.Draw();
    report["start_ms"] = std::round(MillisecondsSinceProcessStart());

    // The new game is played in a folder of its own, before the full shop's: the full shop's quit then comes last, and
    // its save is the one that stays.
    Robot robot(session);
    session.StartScratchGame();
    GetIntoGame(robot);
    report["step_ms_new_shop"] = Rounded(Mean(TimeSteps(session)));
    report["frame_ms_new_shop"] = Rounded(TimeFrames(session).frameMs);

    session.EndScratchGame();
    GetIntoGame(robot);
    OpenForTheDay(robot);
    report["people"] = AwaitFullShop(session);
    const std::vector<double> steps = TimeSteps(session);
    report["step_ms"] = Rounded(Mean(steps));
    report["step_p99_ms"] = Rounded(Percentile(steps, 0.99));

    const DrawFigures full = TimeFrames(session);
    report["frame_ms"] = Rounded(full.frameMs);
    report["draw_calls"] = full.drawCalls;
    report["triangles"] = full.triangles;
    report["draw_by_viewpoint"] = full.byViewpoint;
    report["rss_mb"] = std::round(PeakMegabytes());

    report["navmesh_ms"] =
        Rounded(TimeRebuildAfterMoving(Environment::Instance().store->Cupboards().front()->Object()));
    TimePainting(session, report);
    // The file write of the game's save, as every save ends: the whole shop written out, the file and its folder
    // synced.
    report["save_ms"] = Rounded(Milliseconds([] { DataSaver::Instance().SaveData(); }));

    report["worst_step_ms"] = Rounded(WorstStepWhilePlaying(robot));
}

}  // namespace tallowin
