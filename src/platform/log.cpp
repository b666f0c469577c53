/*
 * Writes log lines through spdlog to a rotating file and passes them on to the listener. Write is
 * where all the header's templates end up. It looks up the living Log on each call, and without
 * one drops everything but errors, which have gone to stderr by then.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>

#include "platform/fatal_error.h"

namespace tallowin {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;
// Together with the current file this caps the log at about 2 MiB.
constexpr std::size_t kOlderFilesKept = 1;

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

Log::Log(const std::filesystem::path& file, Listener listener) : listener(std::move(listener)) {
    try {
        // This sink takes no lock, so only one thread at a time may log.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kMaxFileBytes, kOlderFilesKept);
        logger = std::make_unique<spdlog::logger>("tallowin", std::move(sink));
    } catch (const spdlog::spdlog_ex&) {
        throw FatalError("cannot write the log file {}", file.string());
    }
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
    // Flushes after every line, so that a crash does not take the last ones with it.
    logger->flush_on(spdlog::level::info);
    // A full disk must not stop the game, nor flood the console.
    logger->set_error_handler([](const std::string&) {});
}

Log::~Log() = default;

void Log::Write(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) std::fputs(fmt::format("error: {}\n", line).c_str(), stderr);
    Log* log = TryGet();
    if (!log) return;
    log->logger->log(ToSpdlog(level), line);
    if (log->listener) log->listener(level, line);
}

}  // namespace tallowin
