/*
 * Appends reports to one text file and bounds its growth. The size is checked before each write,
 * and when the new line would not fit, the file is first rewritten with its newer lines.
 */
#include "sdk/analytics_log.h"

#include <fstream>

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/log.h"

namespace tallowin {
namespace {

void KeepNewerHalf(const std::filesystem::path& file) {
    const std::string lines = ReadFile(file, AnalyticsLog::kLargestSize).value_or("");
    // Searching from the middle cuts at a line end: with 100 characters and a break at 57, the
    // text from 58 on stays.
    const std::size_t lineEnd = lines.find('\n', lines.size() / 2);
    WriteFileAtomically(file, lineEnd == std::string::npos ? "" : lines.substr(lineEnd + 1));
}

}  // namespace

std::filesystem::path AnalyticsLog::File() {
    return Folders::Get().data / "analytics.log";
}

void AnalyticsLog::Append(std::string_view service, std::string_view text) {
    const std::filesystem::path file = File();
    const std::string line = fmt::format("{}: {}\n", service, text);
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    // On an error `size` is the largest value of its type, and the sum would wrap, so `missing` is
    // tested first.
    if (!missing && size + line.size() > kLargestSize) KeepNewerHalf(file);

    std::ofstream out(file, std::ios::app);
    if (!(out << line << std::flush)) Log::Warning("cannot write {}", file.string());
}

}  // namespace tallowin
