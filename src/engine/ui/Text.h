#pragma once

#include "engine/animation/IAnimatable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextBlock.h"
#include "engine/ui/text/TextStyle.h"

#include <climits>

namespace engine {

/// UTF-8 lettering in a rectangle, with the tags of `ParseRichText`. Sizes are in reference pixels.
class Text : public Graphic, public IAnimatable {
public:
    static constexpr int kAllCharacters = INT_MAX;

    static void Describe(TypeBuilder<Text>& type);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { Change(_text, std::move(text)); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { Change(_fontSize, size); }
    /// Shrinks the lettering from the font size until it fits, but not below the smallest size.
    bool IsAutoSize() const { return _autoSize; }
    void SetAutoSize(bool autoSize) { Change(_autoSize, autoSize); }
    void SetMinFontSize(float size) { Change(_minFontSize, size); }
    void SetWrap(bool wrap) { Change(_wrap, wrap); }
    void SetAlignment(Alignment alignment) { Change(_alignment, alignment); }
    /// When off, tags are shown as they are written.
    bool IsRichText() const { return _richText; }
    void SetRichText(bool richText) { Change(_richText, richText); }

    const std::shared_ptr<TextStyle>& Style() const { return _style; }
    void SetStyle(std::shared_ptr<TextStyle> style) { _style = std::move(style); }
    /// Thickens this text alone, from -1 to 1.
    float Dilate() const { return _dilate; }
    void SetDilate(float dilate) { _dilate = dilate; }
    /// Hidden characters keep their room.
    int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = count; }
    /// Shows a caret before that character.
    void SetCaret(std::optional<int> character) { _caret = character; }

    /// Without the tags.
    int CharacterCount() const { return static_cast<int>(Letters().size()); }
    int LineCount() const { return GetSetting().block.LineCount(); }
    /// The font size once auto size has had its say.
    float FittedFontSize() const { return GetSetting().block.FontSize(); }
    bool IsOverflowing() const { return !GetSetting().block.Fits(GetSetting().area.Size()); }
    /// At the full font size, with no line wrapped.
    float PreferredWidth() const;
    /// At the full font size and the present width.
    float PreferredHeight() const;

    std::optional<float> PreferredSize(Axis axis) const override;
    void Draw(Painter& painter) override;

private:
    /// The letters as set into one rectangle.
    struct Setting {
        Rect area;
        TextBlock block;
        std::vector<Vector2> pens;
    };
    enum class Layer { Outline, Face };

    template <class T>
    void Change(T& field, T value)
    {
        if (field == value)
            return;
        field = std::move(value);
        Reflow();
    }

    void Reflow();
    void OnAnimated() override { Reflow(); }
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
    const std::vector<Letter>& Letters() const;
    const Setting& GetSetting() const;
    TextBlock Break(float fontSize, float width) const;
    TextBlock BreakToFit(Vector2 size) const;
    void DrawLayer(Painter& painter, const TextStyle& style, Layer layer) const;
    void DrawCaret(Painter& painter, int caret) const;

    std::string _text;
    std::shared_ptr<TextStyle> _style;
    float _fontSize = 44;
    float _minFontSize = 30;
    float _lineSpacing = 1;
    float _dilate = 0;
    Alignment _alignment = Alignment::Center;
    bool _wrap = true;
    bool _autoSize = false;
    bool _richText = true;
    int _maxVisibleCharacters = kAllCharacters;
    std::optional<int> _caret;
    mutable std::optional<std::vector<Letter>> _letters;
    mutable std::optional<Setting> _setting;
};

} // namespace engine
