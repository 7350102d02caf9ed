/*
 * Turns tagged text into a flat list of letters, each carrying the style in force where it stands.
 * The parser alternates between tags, which change the stacks in `Markup`, and runs of text, which
 * `Append` decodes and stamps with the top of each stack. A tag that `Markup` refuses goes back
 * into the text, angle brackets and all.
 */
#include "engine/ui/text/RichText.h"

#include "engine/math/ParseAll.h"
#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"white", "#ffffff"},  {"black", "#000000"}, {"grey", "#aab0c8"}, {"red", "#ff5468"},    {"orange", "#ff9a2e"},
    {"yellow", "#ffe04a"}, {"green", "#7cf04a"}, {"blue", "#5cc4ff"}, {"purple", "#cf86ff"},
};

std::optional<Color> ParseColor(std::string_view text)
{
    for (const auto& [name, hex] : kColorNames)
        if (name == text)
            return Color::FromHex(hex);
    return Color::FromHex(text);
}

// Gives a factor of the font size: "50%" is 0.5, and "48" at font size 24 is 2.
std::optional<float> ParseScale(std::string_view text, float fontSize)
{
    const bool isPercent = text.ends_with('%');
    const std::optional<float> size = ParseAll<float>(text.substr(0, text.size() - isPercent));
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!size || !(*size > 0))
        return std::nullopt;
    return *size / (isPercent ? 100 : fontSize);
}

std::optional<float> ParseAlpha(std::string_view text)
{
    // Borrows the colour parser by filling up the other channels: "#80" becomes "#800000", whose
    // red of about 0.5 is the alpha.
    const auto color = text.size() == 3 ? Color::FromHex(std::string(text) + "0000") : std::nullopt;
    return color ? std::optional(color->r) : std::nullopt;
}

/// The open tags of one kind. Each kind nests by itself, which is what lets tags cross.
template <class T>
class TagStack {
public:
    bool Apply(bool isClosing, std::optional<T> value)
    {
        if (isClosing && !_values.empty())
            _values.pop_back();
        if (!isClosing && value)
            _values.push_back(*value);
        // A closing tag counts as a tag even with nothing open, so it vanishes from the text. An
        // opening tag with an unreadable value does not, and is shown as written.
        return isClosing || value;
    }

    std::optional<T> Top() const { return _values.empty() ? std::nullopt : std::optional<T>(_values.back()); }

private:
    std::vector<T> _values;
};

class Markup {
public:
    explicit Markup(float fontSize) : _fontSize(fontSize) {}

    /// False for what is no tag.
    bool Apply(std::string_view tag)
    {
        const bool isClosing = tag.starts_with('/');
        tag.remove_prefix(isClosing);
        const std::string_view name = tag.substr(0, tag.find('='));
        // The `min` keeps the start in range when there is no '=': for "b" it is 1, which gives an
        // empty value.
        const std::string_view value = tag.substr(std::min(tag.size(), name.size() + 1));
        if (name == "color")
            return _colors.Apply(isClosing, ParseColor(value));
        if (name == "size")
            return _scales.Apply(isClosing, ParseScale(value, _fontSize));
        if (name == "alpha")
            return _alphas.Apply(isClosing, ParseAlpha(value));
        // Compares the whole tag, so "b=1" is ordinary text.
        return tag == "b" && _bolds.Apply(isClosing, true);
    }

    void Append(std::vector<Letter>& letters, std::string_view text) const
    {
        // Decoding comes after the split into tags and runs. That cuts no character in two,
        // because in UTF-8 the byte of '<' stands only for itself.
        for (const char32_t code : DecodeUtf8(text))
            letters.push_back(
                {code, _colors.Top(), _alphas.Top().value_or(1), _scales.Top().value_or(1), _bolds.Top().has_value()});
    }

private:
    float _fontSize;
    TagStack<Color> _colors;
    TagStack<float> _scales;
    TagStack<float> _alphas;
    TagStack<bool> _bolds;
};

} // namespace

std::vector<Letter> ParseRichText(std::string_view text, float fontSize)
{
    std::vector<Letter> letters;
    Markup markup(fontSize);
    while (!text.empty()) {
        const std::size_t close = text.starts_with('<') ? text.find('>') : text.npos;
        if (close != text.npos && markup.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        // The search starts at 1 so that a '<' that opens no tag is taken as text and the loop
        // moves on. "< b<b>" gives the run "< b" and then the tag "<b>".
        const std::string_view run = text.substr(0, text.find('<', 1));
        markup.Append(letters, run);
        text.remove_prefix(run.size());
    }
    return letters;
}

std::vector<Letter> ParsePlainText(std::string_view text)
{
    std::vector<Letter> letters;
    // No tag is applied here, so the font size of 1 affects nothing.
    Markup(1).Append(letters, text);
    return letters;
}

} // namespace engine
