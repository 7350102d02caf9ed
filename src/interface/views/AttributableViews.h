#pragma once

#include "interface/views/AbstractDataView.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class IAttributable;

/// Base of the views that show one attribute of a bag. Any other record leaves them as they were.
class AttributableView : public AbstractDataView {
public:
    void Initialize(Ref<IData> data) final;

protected:
    virtual void Show(const IAttributable& bag) = 0;
};

/// Shows the name.
class AttributableNameView : public AttributableView {
public:
    static void Describe(TypeBuilder<AttributableNameView>& type);

protected:
    void Show(const IAttributable& bag) override;

    Ref<Text> _nameText;
};

/// Shows the name in a rectangle that hugs it, in smaller letters if it is too long.
class AttributableAutoSizeNameView : public AttributableNameView {
public:
    static void Describe(TypeBuilder<AttributableAutoSizeNameView>& type);

private:
    void Show(const IAttributable& bag) override;

    float _defaultFontSize = 0.0f;
    float _minFontSize = 0.0f;
    float _maxWidth = 0.0f;
    Ref<RectTransform> _rectTransform; // the text's own, unless set
};

/// Shows the picture.
class AttributableSpriteView : public AttributableView {
public:
    static void Describe(TypeBuilder<AttributableSpriteView>& type);

private:
    void Show(const IAttributable& bag) override;

    Ref<Image> _image;
};

/// Shows the level as a number after a prefix.
class LevelAttributableView : public AttributableView {
public:
    static void Describe(TypeBuilder<LevelAttributableView>& type);

private:
    void Show(const IAttributable& bag) override;

    Ref<Text> _nameText;
    std::string _prefix;
};

} // namespace game
