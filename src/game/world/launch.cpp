/*
 * Reads the options that the programs share and gives every program the same way to fail.
 * ParseCommandLine adds its options to an app that may already have some and parses them together,
 * with callbacks that fill one local LaunchOptions. Bad values leave it as FatalError, which
 * RunProgram turns into a message and an exit code, so the parsing belongs inside the body that
 * RunProgram is given.
 */
#include "game/world/launch.h"

#include <malloc.h>

#include <CLI/CLI.hpp>
#include <charconv>

#include "platform/fatal_error.h"

namespace tallowin {
namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;
constexpr int kHeapArenas = 2;

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    // from_chars stops at the first character that does not fit, so the whole text counts only if
    // it stopped at the end. "12ab", an empty text, a leading space and a number too large for the
    // type all give none.
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

IVec2 ParseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    IVec2 size;
    if (cross != std::string_view::npos) {
        // A side that is not a whole number becomes 0, which the range check below turns away.
        // "1280x720x2" is cut at the first x, and "720x2" gives 0.
        size = {ParseWhole<int>(text.substr(0, cross)).value_or(0),
                ParseWhole<int>(text.substr(cross + 1)).value_or(0)};
    }
    if (glm::clamp(size, kSmallestSide, kLargestSide) != size) {
        throw FatalError("--window takes a size such as 1280x720, each side from {} to {}", kSmallestSide,
                         kLargestSide);
    }
    return size;
}

}  // namespace

std::optional<LaunchOptions> ParseCommandLine(CLI::App& app, int argc, const char* const* argv) {
    LaunchOptions options;
    const auto setWindow = [&](const std::string& text) { options.windowSize = ParseWindowSize(text); };
    const auto setSeed = [&](const std::string& text) {
        // An unsigned type takes no minus sign here, so -1 is refused and does not wrap round to a
        // huge seed.
        options.seed = ParseWhole<std::uint64_t>(text);
        if (!options.seed) throw FatalError("--seed takes a whole number from 0 up");
    };
    app.add_option("--data-dir", options.dataFolder, "Where saves and preferences are kept")->type_name("DIR");
    app.add_option_function<std::string>("--window", setWindow, "Window size (1280x720)")->type_name("WxH");
    app.add_option("--language", options.language, "Language, such as en, de or ja")->type_name("CODE");
    app.add_option_function<std::string>("--seed", setSeed, "Seed of every random draw")->type_name("N");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is a kind of ParseError, so its handler has to stand first, or --help would
        // end as a failure.
        fmt::print("{}", app.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw FatalError("{} (see --help)", error.what());
    }
    return options;
}

int RunProgram(const char* name, const std::function<int()>& body) {
    // Each thread that reads a model at start-up would otherwise get a heap of its own, and what the reader frees there
    // stays out of reach of the main thread for the rest of the game. Two heaps keep the readers off the main one.
    mallopt(M_ARENA_MAX, kHeapArenas);
    try {
        return body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace tallowin
