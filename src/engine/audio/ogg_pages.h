// Checks the container of an Ogg file. The decoder trusts what it is given and ignores the checksums, so a cut or
// damaged file has to be caught before it gets there.
#pragma once

#include <string_view>

namespace tallowin {

// True when the bytes are whole pages with the right checksums, and the last of them ends the stream.
bool IsIntactOgg(std::string_view bytes);

}  // namespace tallowin
