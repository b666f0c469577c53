/*
 * Converts between picture files and bitmaps through stb. A Bitmap holds colour premultiplied by
 * alpha: DecodeImage multiplies it in, and EncodePng divides it out again on a copy.
 */
#include "engine/assets/image_file.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "platform/fatal_error.h"

namespace tallowin {
namespace {

constexpr int kLargestSide = 4096;
constexpr int kChannels = 4;
constexpr int kOpaque = 255;

// Rounds to the nearest step: 200 at alpha 128 becomes (25600 + 127) / 255 = 100. The way back
// gives (25500 + 64) / 128 = 199, so a round trip can lose a little. The clamp keeps a channel
// that is larger than its alpha from wrapping round in the byte.
void ScaleColor(Rgba& pixel, int times, int over) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<std::uint8_t>(std::min(kOpaque, (*channel * times + over / 2) / over));
    }
}

}  // namespace

Bitmap DecodeImage(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto length = static_cast<int>(bytes.size());
    IVec2 size;
    int channels = 0;
    // Reads only the header, so an oversized picture is refused before its pixels are decoded.
    if (!stbi_info_from_memory(data, length, &size.x, &size.y, &channels)) throw FatalError("not a picture");
    if (std::max(size.x, size.y) > kLargestSide) throw FatalError("a picture of {}x{} is too large", size.x, size.y);

    // Asks for four channels whatever the file holds, so that the bytes can be copied straight
    // into Rgba.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &size.x, &size.y, &channels, kChannels), stbi_image_free);
    if (!decoded) throw FatalError("a picture is damaged");

    Bitmap bitmap(size);
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), decoded.get(), bitmap.pixels.size() * sizeof(Rgba));
    for (Rgba& pixel : bitmap.pixels) {
        if (pixel.a != kOpaque) ScaleColor(pixel, pixel.a, kOpaque);
    }
    return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
    std::vector<Rgba> straight = bitmap.pixels;
    for (Rgba& pixel : straight) {
        // Alpha 0 has no colour to recover and would divide by zero.
        if (pixel.a != 0 && pixel.a != kOpaque) ScaleColor(pixel, kOpaque, pixel.a);
    }
    std::string png;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &png, bitmap.size.x, bitmap.size.y, kChannels, straight.data(), 0);
    return png;
}

}  // namespace tallowin
