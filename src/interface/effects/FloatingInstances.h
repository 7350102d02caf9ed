#pragma once

#include "attributes/bag/SceneObjectInstance.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace game {

/// A pooled picture that floats over the field.
class ImageInstance : public SceneObjectInstance {
public:
    static void Describe(TypeBuilder<ImageInstance>& type);

    Ref<Image> GetImage() const { return _image; }

private:
    Ref<Image> _image;
};

/// A pooled text that floats over the field.
class TextInstance : public SceneObjectInstance {
public:
    static void Describe(TypeBuilder<TextInstance>& type);

    Ref<Text> GetText() const { return _text; }
    Ref<CanvasGroup> FadeGroup() const { return _canvasGroup; }

private:
    Ref<Text> _text;
    Ref<CanvasGroup> _canvasGroup;
};

} // namespace game
