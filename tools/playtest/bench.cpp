#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <sstream>

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/render/renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scene.h"
#include "playtest/first_run.h"
#include "playtest/paint_bench.h"
#include "playtest/scenarios.h"
#include "playtest/stand_in_shop.h"

namespace tallowin {
namespace {

constexpr double kRestTime = 5;
constexpr int kTimedSteps = 3000;
constexpr int kTimedFrames = 15;
// The widest that the game uses.
constexpr float kFieldOfView = 80;

struct Viewpoint {
    Vec3 eye;
    Vec3 target;
};

const Viewpoint kViewpoints[] = {
    {{-0.8f, 1.65f, -9.2f}, {0, 1.65f, 0}},  // The whole front, from the pavement.
    {{0, 1.65f, -1.2f}, {0, 1.4f, 10}},      // In at the door.
    {{0, 1.65f, 6}, {0, 1.2f, 20}},          // Down the middle aisle.
    {{-5.3f, 1.65f, 11.9f}, {5, 1.2f, 12}},  // Along a row of cupboards.
    {{0, 1.65f, 20.3f}, {0, 1.4f, 0}},       // From the back wall to the street.
    {{-28, 1.65f, -17}, {5, 1.65f, 0}},      // Across the whole lot.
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

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

std::vector<double> TimeSteps(Session& session) {
    session.Wait(kRestTime);
    std::vector<double> samples;
    for (int step = 0; step < kTimedSteps; ++step) samples.push_back(Milliseconds([&] { session.Step(); }));
    return samples;
}

double Mean(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

struct DrawFigures {
    double frameMs = 0;
    int drawCalls = 0;
    int triangles = 0;
};

// Each figure from the viewpoint that is worst for it.
DrawFigures TimeFrames(Session& session) {
    auto& camera = Scene::Get().Add("bench_camera").Add<VirtualCamera>();
    camera.priority = 1;
    camera.fieldOfView = kFieldOfView;
    DrawFigures worst;
    for (const Viewpoint& viewpoint : kViewpoints) {
        camera.Object().SetPose(viewpoint.eye, LookRotation(viewpoint.target - viewpoint.eye));
        session.Wait(2 * CameraRig::kBlendTime);
        session.Draw();
        std::vector<double> samples;
        for (int frame = 0; frame < kTimedFrames; ++frame) {
            samples.push_back(Milliseconds([&] {
                session.Step();
                session.Draw();
            }));
            worst.drawCalls = std::max<int>(worst.drawCalls, Renderer::Get().Stats().drawCalls);
            worst.triangles = std::max<int>(worst.triangles, Renderer::Get().Stats().triangles);
        }
        worst.frameMs = std::max(worst.frameMs, Percentile(samples, 0.5));
    }
    camera.Object().Destroy();
    return worst;
}

double TimeRebuildAfterMoving(SceneObject& cupboard) {
    NavMeshSurface& surface = *Scene::Get().Find<NavMeshSurface>();
    cupboard.SetPosition(cupboard.Position() - kForward);
    return Milliseconds([&] { surface.Build(); });
}

}  // namespace

void PlayBench(Session& session, Json& report) {
    const std::vector<Ref<SceneObject>> cupboards = BuildStandInShop();
    WaitForBringUp(session);
    session.Draw();
    report["start_ms"] = std::round(MillisecondsSinceProcessStart());
    Robot robot(session);
    GetIntoGame(robot);

    const std::vector<double> steps = TimeSteps(session);
    report["step_ms"] = Rounded(Mean(steps));
    report["step_p99_ms"] = Rounded(Percentile(steps, 0.99));
    report["worst_step_ms"] = Rounded(Percentile(steps, 1));

    const DrawFigures full = TimeFrames(session);
    report["frame_ms"] = Rounded(full.frameMs);
    report["draw_calls"] = full.drawCalls;
    report["triangles"] = full.triangles;
    report["navmesh_ms"] = Rounded(TimeRebuildAfterMoving(*cupboards.front()));
    TimePainting(session, report);
    report["rss_mb"] = std::round(PeakMegabytes());

    session.Restart();
    GetIntoGame(robot);
    report["step_ms_new_shop"] = Rounded(Mean(TimeSteps(session)));
    report["frame_ms_new_shop"] = Rounded(TimeFrames(session).frameMs);
}

}  // namespace tallowin
