// Hands a web page to the device's browser.
#pragma once

#include <string>

namespace tallowin {

// Anything but an HTTP or HTTPS address is refused, since the system would open a local file or program as readily.
// A failure is logged.
bool OpenUrl(const std::string& url);

}  // namespace tallowin
