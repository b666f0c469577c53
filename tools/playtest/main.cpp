// Plays the shipped game with a robot, and ends with one line of JSON that says how it went.
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <nlohmann/json.hpp>

#include "playtest/endurance.h"
#include "playtest/first_run.h"
#include "playtest/prepared_saves.h"
#include "playtest/scenarios.h"
#include "playtest/temp_folder.h"

namespace tallowin {
namespace {

// Reads the command line and then goes one of three ways. A bench without a save is handed to
// BenchFromNewFullShop, kills and mutations run without a Session in this process, and everything
// else plays in a Session here. In the last two the exit status follows the report's "ok".
int Playtest(int argc, char** argv) {
    std::filesystem::path shotFolder = "shots";
    std::string only;
    double minutes = 5;
    bool restartEachStep = false;
    double monkeyFirst = 0;
    int days = 30;
    // The lambdas hold the variables above by reference, so they see the values that the command
    // line sets later, when the scenario is run.
    const std::map<std::string, std::function<void(Session&, Json&)>> scenarios{
        {"bench", PlayBench},
        {"career", [&](Session& session, Json& report) { PlayCareer(session, days, report); }},
        {"first-run",
         [](Session& session, Json&) {
             Robot robot(session);
             GetIntoGame(robot);
         }},
        {"gallery", [&](Session& session, Json& report) { PlayGallery(session, shotFolder, only, report); }},
        {"monkey", [&](Session& session, Json& report) { PlayMonkey(session, minutes, report); }},
        {"resume", [](Session& session, Json&) { WaitForBringUp(session); }},
        {"vehicle", PlayVehicle},
        {"staff", PlayStaff},
        {"workshop", PlayWorkshop},
        {"stable", PlayStable},
        {"shop-day", PlayShopDay},
        {"tutorial",
         [&](Session& session, Json& report) {
             PlayTutorial(session, {.restartEachStep = restartEachStep, .monkeyMinutes = monkeyFirst}, report);
         }},
    };

    // These play in child processes, which they kill or feed spoilt files.
    const std::map<std::string, bool (*)(const EnduranceSetup&, Json&)> endurance{{"kills", PlayKills},
                                                                                  {"mutations", PlayMutations}};
    // The scenario argument accepts the names of both maps, so a name that is not in the endurance
    // map is sure to be found among the scenarios.
    std::vector<std::string> names;
    names.reserve(scenarios.size() + endurance.size());
    for (const auto& [name, play] : scenarios) names.push_back(name);
    for (const auto& [name, play] : endurance) names.push_back(name);

    CLI::App app("Plays Tallowin with a robot. Without --data-dir it starts a new game and keeps nothing.", "playtest");
    std::string scenario;
    app.add_option("scenario", scenario, "What to play")->required()->check(CLI::IsMember(names));
    app.add_option("--shots", shotFolder, "Where pictures go (shots)")->type_name("DIR");
    app.add_option("--only", only, "The one feature to take pictures of")->check(CLI::IsMember(GalleryFeatures()));
    app.add_option("--minutes", minutes, "How long the monkey plays, in game minutes")->check(CLI::PositiveNumber);
    app.add_option("--days", days, "How many days the career lasts (30)")->check(CLI::PositiveNumber);
    app.add_flag("--restart-each-step", restartEachStep, "Quits and starts again as each tutorial step begins");
    bool night = false;
    app.add_flag("--night", night,
                 "Lets the first day run on to nightfall before playing, as for the gallery by night");
    app.add_option("--monkey-first", monkeyFirst, "Game minutes of random play before the tutorial robot starts")
        ->check(CLI::PositiveNumber)
        ->type_name("MINUTES");
    int count = 10;
    app.add_option("--count", count, "How many times kills or mutations does its worst (10)")
        ->check(CLI::PositiveNumber);
    const std::map<std::string, PreparedSave (*)()> saves{
        {"full", FullShopSave}, {"busy", BusyShopSave}, {"rich", RichSave}};
    std::string from;
    app.add_option("--from", from, "The save to start from, unless the data folder has one")
        ->check(CLI::IsMember(saves));
    // Every option must have been added by now, since this fills the variables bound above.
    // Without a result there is nothing to play, and that counts as success.
    std::optional<LaunchOptions> options = ParseCommandLine(app, argc, argv);
    if (!options) return EXIT_SUCCESS;

    // Declared before the session and so destroyed after it: the game keeps its folder for as long
    // as it runs.
    std::optional<TempFolder> scratch;
    if (options->dataFolder.empty()) options->dataFolder = scratch.emplace().Path();
    if (scenario == "bench" && !Session::HasSave(options->dataFolder)) {
        std::vector<std::string> arguments(argv, argv + argc);
        // The scratch folder was not on the command line, so its path has to be added to the
        // arguments that are passed on.
        if (scratch) arguments.insert(arguments.end(), {"--data-dir", options->dataFolder.string()});
        return BenchFromNewFullShop(*options, arguments);
    }

    if (endurance.contains(scenario)) {
        Json report;
        // The setup is a temporary that lives until this call has returned. Killer and MutationRun
        // rely on that, as they keep a reference to it.
        const bool ok = endurance.at(scenario)(
            {.folder = options->dataFolder, .seed = options->seed.value_or(1), .count = count}, report);
        report["ok"] = ok;
        fmt::print("{}\n", DumpJson(report));
        return ok ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    Session session(*options);
    session.playsAtNight = night;
    Json report;
    bool finished = false;
    try {
        // Inside the try, so that getting stuck while the save is prepared is reported like
        // getting stuck in play.
        if (!from.empty()) StartFrom(session, saves.at(from)());
        scenarios.at(scenario)(session, report);
        finished = true;
    } catch (const Stuck& stuck) {
        // Goes to stderr, which leaves the JSON as the last line of the standard output.
        fmt::print(stderr, "playtest: {}\n", stuck.what());
        // The mutation test looks for this key to tell a game that never came up from one that
        // only logged errors.
        report["stuck"] = stuck.what();
    }
    // Runs after a stuck scenario too, and before the errors are counted, so that errors logged
    // while quitting are included.
    QuitAndReport(session, report);

    const bool ok = finished && session.Errors() == 0;
    report["errors"] = session.Errors();
    report["ok"] = ok;
    fmt::print("{}\n", DumpJson(report));
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tallowin

int main(int argc, char** argv) {
    return tallowin::RunProgram("playtest", [&] { return tallowin::Playtest(argc, argv); });
}
