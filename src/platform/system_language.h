// The language that the user's desktop is set to.
#pragma once

#include <string>

namespace tallowin {

// A bare code such as "pt" for pt_BR.UTF-8; empty when none is set.
std::string SystemLanguage();

}  // namespace tallowin
