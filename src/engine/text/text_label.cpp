/*
 * Keeps a label's text, key and style, and calls a hook when what is shown changes. A key is
 * translated when it is set and again after each change of language.
 */
#include "engine/text/text_label.h"

#include <utility>

#include "engine/text/localization.h"

namespace tallowin {

void TextLabel::SetText(std::string value) {
    // The subscription stays, but without a key OnLocaleChanged leaves the text alone.
    key.clear();
    arguments.clear();
    Show(std::move(value));
}

void TextLabel::SetColor(Color color) {
    if (std::exchange(style.color, color) != color) OnColorChanged();
}

void TextLabel::SetStyle(const TextStyle& value) {
    // With the colour already equal, the comparison below sees only differences that need new
    // shaping.
    SetColor(value.color);
    if (style == value) return;
    style = value;
    OnTextChanged();
}

void TextLabel::Follow(std::string newKey, std::vector<TextArgument> newArguments) {
    key = std::move(newKey);
    arguments = std::move(newArguments);
    if (!std::exchange(subscribed, true))
        Localization::Get().LocaleChanged.Subscribe(*this, &TextLabel::OnLocaleChanged);
    Show(key.empty() ? "" : Localization::Get().Translate(key, arguments));
}

void TextLabel::Show(std::string value) {
    if (text == value) return;
    text = std::move(value);
    OnTextChanged();
}

void TextLabel::OnLocaleChanged() {
    if (key.empty()) return;
    text = Localization::Get().Translate(key, arguments);
    // Even when it reads the same: Japanese and Chinese draw one character differently.
    OnTextChanged();
}

}  // namespace tallowin
