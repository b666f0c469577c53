// What labels on the screen and in the world share: a rich text, or a key that follows the language, and a style.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/text/text_format.h"
#include "engine/text/text_style.h"

namespace tallowin {

class TextLabel : public Component {
public:
    const std::string& GetText() const { return text; }
    // The label no longer follows a key.
    void SetText(std::string value);
    // Shows the key's text, now and after every change of language. The key is moved on, which clang-tidy misses
    // because the call depends on the arguments' types.
    template <class... Arguments>
    void SetKey(std::string newKey, const Arguments&... newArguments) {  // NOLINT(performance-unnecessary-value-param)
        Follow(std::move(newKey), {TextArgument(newArguments)...});
    }
    // Empty for a plain text.
    const std::string& GetKey() const { return key; }

    Color GetColor() const { return style.color; }
    void SetColor(Color color);

    const TextStyle& GetStyle() const { return style; }
    void SetStyle(const TextStyle& value);

protected:
    TextLabel() = default;
    explicit TextLabel(const TextStyle& style) : style(style) {}

    // The text or its style changed: shape it again before it is next measured or drawn.
    virtual void OnTextChanged() {}
    // Only the colour changed: the shape still holds.
    virtual void OnColorChanged() {}

private:
    void Follow(std::string newKey, std::vector<TextArgument> newArguments);
    void Show(std::string value);
    void OnLocaleChanged();

    std::string text;
    std::string key;
    std::vector<TextArgument> arguments;
    TextStyle style;
    bool subscribed = false;
};

}  // namespace tallowin
