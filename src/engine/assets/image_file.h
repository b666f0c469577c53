// Pictures to and from their files.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace tallowin {

// PNG, JPEG or GIF. Throws FatalError on anything else, and on a picture too large to be a texture.
Bitmap DecodeImage(std::string_view bytes);
std::string EncodePng(const Bitmap& bitmap);

}  // namespace tallowin
