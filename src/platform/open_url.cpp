/*
 * Checks the scheme, which must be in lower case, before SDL sees the address; false means it was
 * refused or could not be opened.
 */
#include "platform/open_url.h"

#include <SDL.h>

#include "platform/log.h"

namespace tallowin {

bool OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("\"{}\" is not a web address", url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("cannot open {}: {}", url, SDL_GetError());
    return false;
}

}  // namespace tallowin
