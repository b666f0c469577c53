/*
 * Writes a list of assets into one string of bytes and reads it back. The encoder and the decoder
 * must go through the fields in the same order, as nothing in the bytes names them. The reader
 * eats its view from the front, and every read passes through Take, whose length check turns a
 * file cut short into an exception.
 */
#include "plumix/content/content_asset.h"

#include <limits>
#include <stdexcept>

namespace tallowin {
namespace {

constexpr std::string_view kCacheSignature = "PLUMIX1\n";
constexpr int kNumberBytes = 8;
constexpr int kByteBits = 8;

struct CacheWriter {
    void Number(std::uint64_t value) {
        // Shifting makes the order the same on every machine: 258 is written as 2, 1 and six
        // zeros.
        for (int i = 0; i < kNumberBytes; ++i) file.push_back(static_cast<char>(value >> (i * kByteBits)));
    }
    void String(std::string_view text) {
        Number(text.size());
        file += text;
    }

    std::string file{kCacheSignature};
};

struct CacheReader {
    // The result points into the file's own memory, so it must be copied before that goes away.
    std::string_view Take(std::uint64_t length) {
        if (length > rest.size()) throw std::invalid_argument("the file ends too soon");
        const std::string_view taken = rest.substr(0, length);
        rest.remove_prefix(length);
        return taken;
    }
    std::int64_t Number() {
        const std::string_view bytes = Take(kNumberBytes);
        std::uint64_t value = 0;
        // Goes from the highest byte down, so that the first one ends up lowest. Without the
        // unsigned cast, a byte from 128 up could be negative and overwrite the bits above it.
        for (int i = kNumberBytes - 1; i >= 0; --i) value = value << kByteBits | static_cast<unsigned char>(bytes[i]);
        return static_cast<std::int64_t>(value);
    }
    int Int(int lowest = std::numeric_limits<int>::min(), int highest = std::numeric_limits<int>::max()) {
        const std::int64_t value = Number();
        // Checked before narrowing, or 4294967297 could pass for 1.
        if (value < lowest || value > highest) throw std::invalid_argument("a number is out of range");
        return static_cast<int>(value);
    }
    // A negative length becomes a huge unsigned one, which Take refuses.
    std::string_view String() { return Take(Number()); }

    std::string_view rest;
};

}  // namespace

std::string EncodeContentAssets(const std::vector<ContentAsset>& assets) {
    CacheWriter out;
    out.Number(assets.size());
    for (const ContentAsset& asset : assets) {
        out.String(asset.Id);
        out.Number(static_cast<int>(asset.Type));
        out.String(asset.FilePath);
        // The flag tells no bytes from an empty file, which is written as 1 and a length of 0.
        out.Number(asset.Bytes.has_value());
        if (asset.Bytes) out.String(*asset.Bytes);
        out.Number(asset.FileTimestamp);
        out.Number(asset.MetaTimestamp);
        out.String(asset.TargetUrl);
        out.Number(asset.ShowLimit);
        out.Number(asset.ValidTo);
    }
    return std::move(out.file);
}

std::optional<std::vector<ContentAsset>> DecodeContentAssets(std::string_view file) {
    if (!file.starts_with(kCacheSignature)) return std::nullopt;
    CacheReader in{file.substr(kCacheSignature.size())};

    // The count reserves nothing: a false one soon runs into the end of the file.
    std::vector<ContentAsset> assets;
    for (int left = in.Int(0); left > 0; --left) {
        ContentAsset& asset = assets.emplace_back();
        asset.Id = in.String();
        // Video is the upper bound, so a type added after it is refused until this changes.
        asset.Type = static_cast<ContentType>(in.Int(0, static_cast<int>(ContentType::Video)));
        asset.FilePath = in.String();
        if (in.Int(0, 1)) asset.Bytes = in.String();
        asset.FileTimestamp = in.Number();
        asset.MetaTimestamp = in.Number();
        asset.TargetUrl = in.String();
        asset.ShowLimit = in.Int();
        asset.ValidTo = in.Number();
    }
    if (!in.rest.empty()) throw std::invalid_argument("the file goes on after its last asset");
    return assets;
}

}  // namespace tallowin
