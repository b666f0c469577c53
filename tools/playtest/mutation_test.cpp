/*
 * Spoils one file of a prepared data folder per case, lets a monkey play on the result in a child
 * process, and sorts how that ended. Run builds the base folder once; Start copies it, has Mutator
 * spoil one file and launches the child; Finish waits for the child and names the outcome. The
 * base must be complete before the first Start, since every case is a copy of it. Up to three
 * children play at once, and the oldest is finished first. Folders of failed cases are moved aside
 * and kept.
 */
#include <fmt/format.h>
#include <deque>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/scene/random.h"
#include "game/save/save_files.h"
#include "platform/files.h"
#include "playtest/child_process.h"
#include "playtest/endurance.h"
#include "plumix/content/content_asset.h"
#include "plumix/plumix_settings.h"

namespace tallowin {
namespace {

// A start and a minute of play take a second or so; what takes this long is stuck.
constexpr double kLongestLoad = 30;
// Long enough for the configuration and the content cache to be read, on the starts that cannot reach the server.
constexpr const char* kPlayedMinutes = "1";
constexpr double kLongestFirstStart = 120;
constexpr int kAtOnce = 3;
// A parser that calls itself for each bracket would go this many calls deep.
constexpr int kDeepestNesting = 100'000;
constexpr int kMostCopies = 20'000;
constexpr const char* kPreferencesFile = "preferences.json";
// Marks the spot where Fill puts its text. It must not occur in a real file, because Fill replaces
// the first match.
constexpr const char* kHole = "\x01hole\x01";

// What a content cache holds after a download: a picture and a video.
std::string SomeCachedContent() {
    return EncodeContentAssets({
        {.Id = "promo_picture",
         .Type = ContentType::Image,
         .FilePath = "promo.png",
         .Bytes = std::string(512, 'p'),
         .FileTimestamp = 1'700'000'000,
         .MetaTimestamp = 1'700'000'000,
         .TargetUrl = "https://example.org/a",
         .ShowLimit = 3},
        {.Id = "promo_video",
         .Type = ContentType::Video,
         .FilePath = "promo.mp4",
         .FileTimestamp = 1'700'000'100,
         .TargetUrl = "https://example.org/b",
         .ValidTo = 4'000'000'000},
    });
}

// Spoils a file in one of the ways that a disk, a cheat or a bad version might.
class Mutator {
public:
    // The position of a name is the kind number that Mutate switches on, so the two must stay in
    // the same order. Start takes the number of kinds from here.
    static constexpr const char* kKinds[] = {"bit flips",    "truncation", "garbage",     "all garbage",
                                             "deep nesting", "wrong type", "huge number", "not a number",
                                             "out of range", "many copies"};

    explicit Mutator(std::uint64_t seed) : random(seed) {}

    // Returns a spoilt copy of the bytes. Kinds 0 to 3 work on plain bytes and suit any file.
    // Kinds 4 to 9 need a JSON document and change one value in it; if the bytes do not parse, as
    // with the content cache, Binary overwrites a number instead.
    std::string Mutate(std::string bytes, int kind) {
        switch (kind) {
            case 0:
                // Flips 1 to 16 bits, each drawn afresh, so the same bit can be hit twice and be
                // restored. An empty file has no byte to index and stays as it is.
                for (int flips = random.Range(1, 17); flips > 0 && !bytes.empty(); --flips) {
                    bytes[Below(bytes.size())] ^= static_cast<char>(1 << random.Range(0, 8));
                }
                return bytes;
            // The added 1 makes every length possible, from nothing at all to the whole file.
            case 1: return bytes.substr(0, Below(bytes.size() + 1));
            case 2: {
                const std::size_t at = Below(bytes.size() + 1);
                // Overwrites 1 to 256 bytes but stops at the end of the file: in 1000 bytes, a
                // start at 900 leaves room for 100. A start at the very end changes nothing.
                const std::size_t length = std::min<std::size_t>(Below(256) + 1, bytes.size() - at);
                for (std::size_t i = at; i < at + length; ++i) bytes[i] = static_cast<char>(random.Range(0, 256));
                return bytes;
            }
            case 3: {
                // Ignores the old content altogether and makes 0 to 65,535 random bytes.
                std::string garbage(Below(1 << 16), '\0');
                for (char& byte : garbage) byte = static_cast<char>(random.Range(0, 256));
                return garbage;
            }
            default: break;
        }
        std::optional<Json> document = ParseJson(bytes);
        if (!document) return Binary(std::move(bytes), kind);
        // The pointers lead into the document, so they hold only until it is restructured. Each
        // kind therefore makes its one change and dumps the document at once.
        std::vector<Json*> values;
        Gather(*document, values);
        // Gather puts the root in first, so there is at least one value to draw, and the root
        // itself may be the one spoilt.
        Json& value = *values[Below(values.size())];
        switch (kind) {
            case 4:
                return Fill(*document, value, std::string(kDeepestNesting, '[') + std::string(kDeepestNesting, ']'));
            case 5: {
                const Json kOthers[] = {nullptr,       true,           "text", 7,         -2.5,
                                        Json::array(), Json::object(), {1, 2}, {{"a", 1}}};
                const Json& other = kOthers[Below(std::size(kOthers))];
                // If the drawn replacement has the type that is already there, this text is used
                // instead.
                value = other.type() == value.type() ? Json("another text") : other;
                return DumpJson(*document);
            }
            case 6: {
                const char* kHuge[] = {"1e308",
                                       "-1e308",
                                       "2147483648",
                                       "-2147483649",
                                       "9223372036854775807",
                                       "18446744073709551615",
                                       "1e-320",
                                       "123456789012345678901234567890"};
                // Goes in as text so that the digits reach the game exactly as written. The last
                // number fits no 64-bit integer, and a Json value would hold it only as a rounded
                // double.
                return Fill(*document, value, kHuge[Below(std::size(kHuge))]);
            }
            case 7: {
                // The words are not JSON at all, while 1e999 is well formed but larger than any
                // double.
                const char* kNotNumbers[] = {"NaN", "Infinity", "-Infinity", "1e999", "-1e999", "nan"};
                return Fill(*document, value, kNotNumbers[Below(std::size(kNotNumbers))]);
            }
            case 8: {
                // Numbers are what index and count, so it aims at one if there is any.
                std::vector<Json*> numbers;
                for (Json* each : values) {
                    if (each->is_number()) numbers.push_back(each);
                }
                // In a document without numbers, any value at all is replaced by a number.
                Json& number = numbers.empty() ? value : *numbers[Below(numbers.size())];
                const long long kOutOfRange[] = {
                    -1, -100, 8, 99, 1'000'000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
                number = kOutOfRange[Below(std::size(kOutOfRange))];
                return DumpJson(*document);
            }
            default: {
                std::vector<Json*> arrays;
                for (Json* each : values) {
                    // Empty arrays are left out because there is no last element to copy. If no
                    // array remains, the document is written back with its values unchanged.
                    if (each->is_array() && !each->empty()) arrays.push_back(each);
                }
                if (arrays.empty()) return DumpJson(*document);
                Json& array = *arrays[Below(arrays.size())];
                // A copy and not a reference, because the array may move its elements as it grows.
                const Json copied = array.back();
                for (int copies = static_cast<int>(Below(kMostCopies)); copies > 0; --copies) array.push_back(copied);
                return DumpJson(*document);
            }
        }
    }

private:
    // Draws from 0 up to but not including end, which is capped because Range takes an int. For an
    // end of 0 it returns 0, which is no valid index, so callers must rule out empty data
    // themselves.
    std::size_t Below(std::size_t end) {
        return end == 0
                   ? 0
                   : static_cast<std::size_t>(random.Range(0, static_cast<int>(std::min<std::size_t>(end, INT32_MAX))));
    }

    // Collects the value itself and then, by recursion, everything inside it, so containers can be
    // drawn as well as single values.
    static void Gather(Json& value, std::vector<Json*>& values) {
        values.push_back(&value);
        if (value.is_structured()) {
            for (Json& each : value) Gather(each, values);
        }
    }

    // Puts text that no JSON value can hold where the value was.
    static std::string Fill(Json& document, Json& value, std::string_view text) {
        value = kHole;
        std::string dumped = DumpJson(document);
        // Dumped the same way as the document, so the search text has the same quotes and escapes.
        // The quotes are replaced along with the mark: a value filled with NaN is left as bare
        // NaN, not as a string.
        const std::string hole = DumpJson(Json(kHole));
        dumped.replace(dumped.find(hole), hole.size(), text);
        return dumped;
    }

    // The cache is no text: its numbers are eight bytes each.
    std::string Binary(std::string bytes, int kind) {
        // Too short to hold one number, so there is nothing to overwrite.
        if (bytes.size() < 8) return bytes;
        // Picks a whole slot of eight bytes: 50 bytes have six slots, starting at 0 to 40, and the
        // last two bytes are left alone.
        const std::size_t at = Below(bytes.size() / 8) * 8;
        const std::uint64_t kNumbers[] = {~0ULL, 1ULL << 62, 0x7FF8000000000000ULL, 1ULL << 31, 0xFFFFFFFFULL};
        const std::uint64_t number = kNumbers[(static_cast<std::size_t>(kind) + Below(5)) % std::size(kNumbers)];
        // Writes the lowest byte first.
        for (int byte = 0; byte < 8; ++byte) bytes[at + byte] = static_cast<char>(number >> (8 * byte));
        return bytes;
    }

    RandomStream random;
};

// One spoilt copy of the base and the child that plays on it. It owns the child, so it can be
// moved but not copied.
struct Case {
    int number = 0;
    std::string file;
    std::string kind;
    std::filesystem::path folder;
    std::unique_ptr<ChildProcess> game;
};

class MutationRun {
public:
    // Which file to spoil and how to spoil it are drawn from two separate streams, both fixed by
    // the one seed.
    explicit MutationRun(const EnduranceSetup& setup)
        : setup(setup), base(setup.folder / "base"), mutator(setup.seed), random(~setup.seed) {}

    bool Run(Json& report) {
        std::filesystem::create_directories(base);
        {
            // The braces end this child's life before the base folder is changed and copied.
            ChildProcess first({ProgramBeside("playtest"), "first-run", "--from", "busy", "--data-dir", base.string()},
                               setup.folder / "first_run.txt");
            if (first.Wait(kLongestFirstStart) != 0) return failures.Add("the first start did not come through");
        }
        if (!AsAfterADownload()) return failures.Add("cannot write the content cache");
        for (const std::string_view name : SaveFiles::saveNames) {
            if (std::filesystem::exists(base / name)) targets.emplace_back(name);
        }
        // Marks the border in the list: saves stand before this index, the preferences and the
        // cache after it.
        const std::size_t saves = targets.size();
        targets.emplace_back(kPreferencesFile);
        targets.emplace_back(PlumixSettings::LocalAssetsFileName);

        std::deque<Case> running;
        // Fills up to three places, then finishes the oldest case before starting another. Once
        // all have been started, the second condition keeps the loop going until the rest are
        // finished.
        for (int number = 0; number < setup.count || !running.empty();) {
            if (number < setup.count && std::ssize(running) < kAtOnce) {
                running.push_back(Start(number++, saves));
                continue;
            }
            Finish(running.front());
            running.pop_front();
        }
        report["mutations"] = setup.count;
        report["by_outcome"] = outcomes;
        failures.Report(report);
        return failures.None();
    }

private:
    // As a start that reached the content server leaves it: with the configuration kept in the preferences, which
    // makes the next start read the cache, and a cache with something in it.
    bool AsAfterADownload() const {
        // Resolves links first, so docs is looked for beside the real assets folder and not beside
        // a link to it.
        const std::filesystem::path sample =
            std::filesystem::canonical(ExecutableFolder() / "assets").parent_path() / "docs/sample_config.json";
        const std::optional<std::string> configuration = ReadFile(sample);
        // A missing preferences file counts as an empty object, but one that does not parse or is
        // no object makes the preparation fail.
        std::optional<Json> preferences = ParseJson(ReadFile(base / kPreferencesFile).value_or("{}"));
        if (!configuration || !preferences || !preferences->is_object()) return false;
        (*preferences)[PlumixSettings::ConfigPrefsKey] = *configuration;
        return WriteFileAtomically(base / kPreferencesFile, DumpJson(*preferences)) &&
               WriteFileAtomically(base / PlumixSettings::LocalAssetsFileName, SomeCachedContent());
    }

    Case Start(int number, std::size_t saves) {
        // The running cases have consecutive numbers and are at most three, so four folder names
        // cannot clash: case 4 takes case_0 again, long after case 0 was finished.
        Case spoilt{.number = number, .folder = setup.folder / fmt::format("case_{}", number % (kAtOnce + 1))};
        // Clears what an earlier case left, so that each one differs from the base only by its own
        // spoilt file.
        std::filesystem::remove_all(spoilt.folder);
        std::filesystem::copy(base, spoilt.folder, std::filesystem::copy_options::recursive);
        // Half of the cases spoil a save, half the preferences or the cache.
        const std::size_t target = random.Value() < 0.5f
                                       ? static_cast<std::size_t>(random.Range(0, static_cast<int>(saves)))
                                       : saves + static_cast<std::size_t>(random.Range(0, 2));
        spoilt.file = targets[target];
        // Kinds take turns and are not drawn, so ten cases cover each of them once; case 13 gets
        // kind 3, "all garbage".
        const int kind = number % static_cast<int>(std::size(Mutator::kKinds));
        spoilt.kind = Mutator::kKinds[kind];
        const std::filesystem::path file = spoilt.folder / spoilt.file;
        // A file that cannot be read is treated as empty.
        const std::string bytes = ReadFile(file, 64 << 20).value_or("");
        if (!WriteFileAtomically(file, mutator.Mutate(bytes, kind))) failures.Add("cannot write " + file.string());
        // The output goes into the case's own folder, so it is kept along with the spoilt file if
        // the case fails.
        spoilt.game = std::make_unique<ChildProcess>(
            std::vector<std::string>{ProgramBeside("playtest"), "monkey", "--minutes", kPlayedMinutes, "--data-dir",
                                     spoilt.folder.string()},
            spoilt.folder / "output.txt");
        return spoilt;
    }

    void Finish(Case& spoilt) {
        // The time counts from here and not from the launch, so a child that ran beside older ones
        // has had longer.
        const std::optional<int> status = spoilt.game->Wait(kLongestLoad);
        const std::string said = LastLine(spoilt.folder / "output.txt");
        std::string outcome;
        if (!status) {
            outcome = "hang";
        } else if (*status < 0) {
            // A negative status carries the signal: -11 becomes "crash by signal 11".
            outcome = fmt::format("crash by signal {}", -*status);
        } else if (*status == 0) {
            outcome = "loaded";
        } else if (const std::optional<Json> report = ParseJson(said); report && report->is_object()) {
            // It quit by itself, but either never came up or logged an error.
            outcome = report->contains("stuck") ? "stuck" : "loaded with errors";
        } else {
            // It ended with a failing status and without a JSON object as its last line.
            outcome = "stopped";
        }
        ++outcomes[outcome];
        // Errors in the log are accepted for a spoilt file, as long as the game came up and quit
        // by itself.
        if (outcome == "loaded" || outcome == "loaded with errors") return;
        // Lets go of the child before its folder is moved.
        spoilt.game.reset();
        const std::filesystem::path kept = setup.folder / fmt::format("failed_{}", spoilt.number);
        // A folder of the same name from an earlier run would make the rename fail.
        std::filesystem::remove_all(kept);
        std::filesystem::rename(spoilt.folder, kept);
        failures.Add(fmt::format("{}: {} of {} ({}), kept in {}: {}", outcome, spoilt.kind, spoilt.file, spoilt.number,
                                 kept.string(), said));
    }

    const EnduranceSetup& setup;
    std::filesystem::path base;
    Mutator mutator;
    RandomStream random;
    // The order matters: saves first, then the preferences and the cache as the last two, since
    // Start picks by index.
    std::vector<std::string> targets;
    std::map<std::string, int> outcomes;
    Failures failures;
};

}  // namespace

bool PlayMutations(const EnduranceSetup& setup, Json& report) {
    MutationRun run(setup);
    return run.Run(report);
}

}  // namespace tallowin
