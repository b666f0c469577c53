// The language and the country that the device was set to when the game started. Either is empty when it is unknown.
#pragma once

#include <string>

#include "platform/service.h"

namespace tallowin {

class SystemLocale : public Service<SystemLocale> {
public:
    SystemLocale(std::string language, std::string country)
        : language(std::move(language)), country(std::move(country)) {}

    const std::string language;
    const std::string country;
};

}  // namespace tallowin
