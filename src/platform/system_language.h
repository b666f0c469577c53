// The language and the country that the user's desktop is set to.
#pragma once

#include <string>

namespace tallowin {

// A bare code such as "pt" for pt_BR.UTF-8; empty when none is set.
std::string SystemLanguage();
// A bare code such as "BR" for pt_BR.UTF-8; empty when the locale names no region.
std::string SystemCountry();

}  // namespace tallowin
