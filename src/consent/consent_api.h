// One outside service's consent, under the name that the game knows it by.
#pragma once

#include <string>

namespace tallowin {

struct ConsentApi {
    std::string Name;
    // The consent service's id for it.
    std::string TemplateId;
    bool IsConsent = false;

    void SetConsent(bool value) { IsConsent = value; }
};

}  // namespace tallowin
