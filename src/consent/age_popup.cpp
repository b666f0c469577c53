/*
 * Shows a card that asks for the player's age and hands the chosen number to a callback. Show
 * stores the callback, words the question and puts the slider at a starting age. From then on the
 * age lives in the slider, where the label, StepAge and the confirm button get it from. Confirming
 * does not close the card, so the callback has to call Hide.
 */
#include "consent/age_popup.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/view.h"
#include "platform/system_locale.h"

namespace tallowin {
namespace {

struct AgeQuestion {
    std::string_view language;
    const char* text;
};

// The first stands in for every other language.
constexpr AgeQuestion ageQuestionLocalized[] = {
    {"en", "What's your age?"},
    {"pl", "Ile masz lat?"},
    {"de", "Wie alt sind Sie?"},
    {"fr", "Quel âge as-tu ?"},
    {"pt", "Quantos anos você tem?"},
    {"es", "¿Cuántos años tienes?"},
    {"it", "Quanti anni hai?"},
    {"ja", "何歳ですか？"},
    {"ko", "몇 살이에요?"},
    {"zh", "您多大年纪？"},
    {"ar", "كم عمرك؟"},
    {"tr", "Kaç yaşındasınız?"},
};

// Where Chinese is written in its traditional characters, which the question is not given in.
constexpr std::string_view kTraditionalChineseCountries[] = {"TW", "HK", "MO"};

// The language pl gives the Polish text, while sv, which has no row, gives the English one.
// Chinese from TW gives English too, although its language does have a row.
const char* AgeQuestionIn(const SystemLocale& locale) {
    const bool traditional =
        locale.language == "zh" &&
        std::ranges::find(kTraditionalChineseCountries, locale.country) != std::end(kTraditionalChineseCountries);
    const auto question = std::ranges::find(ageQuestionLocalized, locale.language, &AgeQuestion::language);
    if (traditional || question == std::end(ageQuestionLocalized)) return ageQuestionLocalized[0].text;
    return question->text;
}

}  // namespace

void AgePopup::OnCreated() {
    confirmAgeButton->OnClick(*this, &AgePopup::OnSetAgeClick);
    ageSlider->Changed.Subscribe(*this, &AgePopup::OnAgeSliderValueChanged);
    view->Hidden.Subscribe(*this, [this] { Object().SetActive(false); });
}

void AgePopup::Show(int defaultAge, std::function<void(int)> callback) {
    onAgeClicked = std::move(callback);
    ageCheckLabel->SetText(AgeQuestionIn(SystemLocale::Get()));
    ageSlider->wholeNumbers = true;
    ageSlider->SetRange(kLowestAge, kHighestAge);
    ageSlider->SetValue(static_cast<float>(defaultAge));
    // The slider says nothing when it stood there already.
    OnAgeSliderValueChanged(ageSlider->Value());
    Object().SetActive(true);
    view->Show();
}

void AgePopup::Hide() {
    view->Hide();
}

// The label follows through the slider's Changed event, so it needs no update here.
void AgePopup::StepAge(int years) {
    ageSlider->SetValue(ageSlider->Value() + static_cast<float>(years));
}

void AgePopup::OnAgeSliderValueChanged(float value) {
    ageLabel->SetText(fmt::format("{:.0f}", value));
}

void AgePopup::OnSetAgeClick() {
    // An empty callback is passed over, since calling an empty std::function throws.
    if (onAgeClicked) onAgeClicked(static_cast<int>(ageSlider->Value()));
}

}  // namespace tallowin
