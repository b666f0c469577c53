/*
 * Walks the bytes from the front, one page at a time: measures a page from its own header,
 * recomputes its checksum, drops it and goes on. The pages must therefore lie back to back, with
 * nothing before, between or after them. One bad page fails the whole input, and no sound is
 * decoded.
 */
#include "engine/audio/ogg_pages.h"

#include <array>
#include <cstdint>

namespace tallowin {
namespace {

// The page header, as RFC 3533 lays it out.
constexpr std::string_view kCapturePattern = "OggS";
constexpr std::size_t kFlagsAt = 5;
constexpr std::size_t kChecksumAt = 22;
constexpr std::size_t kChecksumBytes = 4;
constexpr std::size_t kSegmentCountAt = 26;
constexpr std::size_t kHeaderBytes = 27;
constexpr std::uint8_t kEndOfStream = 0x04;
constexpr std::uint32_t kPolynomial = 0x04c11db7;

// The checksum's change for each value of its top byte, worked out at compile time so that a page
// costs one lookup a byte. Bits leave at the top end, so entry 1 is the polynomial itself.
constexpr auto kChecksumTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t sum = byte << 24;
        for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ (sum >> 31 ? kPolynomial : 0);
        table[byte] = sum;
    }
    return table;
}();

std::uint8_t ByteAt(std::string_view bytes, std::size_t index) {
    return static_cast<std::uint8_t>(bytes[index]);
}

// The page at the start of the bytes; empty when there is no whole one.
std::string_view FirstPage(std::string_view bytes) {
    if (bytes.size() < kHeaderBytes || !bytes.starts_with(kCapturePattern)) return {};
    const std::size_t tableEnd = kHeaderBytes + ByteAt(bytes, kSegmentCountAt);
    if (bytes.size() < tableEnd) return {};
    std::size_t size = tableEnd;
    // Each table byte is the length of one segment. A table of 255 and 10 makes a page of 27 + 2 +
    // 265 = 294 bytes.
    for (std::size_t i = kHeaderBytes; i < tableEnd; ++i) size += ByteAt(bytes, i);
    return size <= bytes.size() ? bytes.substr(0, size) : std::string_view{};
}

bool HasRightChecksum(std::string_view page) {
    std::uint32_t stored = 0;
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        std::uint32_t byte = ByteAt(page, i);
        // The checksum's own bytes count as zeros.
        if (i >= kChecksumAt && i < kChecksumAt + kChecksumBytes) {
            // Stored lowest byte first.
            stored |= byte << 8 * (i - kChecksumAt);
            byte = 0;
        }
        sum = (sum << 8) ^ kChecksumTable[(sum >> 24) ^ byte];
    }
    return sum == stored;
}

}  // namespace

bool IsIntactOgg(std::string_view bytes) {
    bool ended = false;
    while (!bytes.empty()) {
        const std::string_view page = FirstPage(bytes);
        if (page.empty() || !HasRightChecksum(page)) return false;
        // Each page overwrites this, so only the last one decides. Empty input never sets it and
        // fails.
        ended = (ByteAt(page, kFlagsAt) & kEndOfStream) != 0;
        bytes.remove_prefix(page.size());
    }
    return ended;
}

}  // namespace tallowin
