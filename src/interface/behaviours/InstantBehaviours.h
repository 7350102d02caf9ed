/*
 * Declares the steps that change the interface at once instead of over time. Each one derives from
 * InstantBehaviour and overrides Apply, which works purely from the fields that Describe exposes
 * to content.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"
#include "interface/behaviours/StepBehaviour.h"

namespace engine {
// The fields below hold these classes only through Ref and shared_ptr, so naming them is enough
// here.
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace game {

/// Switches some objects on, then others off.
class EnableDisableElementBehaviour : public InstantBehaviour {
public:
    static void Describe(TypeBuilder<EnableDisableElementBehaviour>& type);

private:
    void Apply() override;

    std::vector<Ref<GameObject>> _enableElements;
    std::vector<Ref<GameObject>> _disableElements;
};

/// Recolours images.
class SetImagesColorBehaviour : public InstantBehaviour {
public:
    static void Describe(TypeBuilder<SetImagesColorBehaviour>& type);

private:
    void Apply() override;

    // The image is the key, so one step gives it one colour; a second colour needs a second step.
    OrderedMap<Ref<Image>, Color> _imagesColor;
};

/// Changes the pictures of images.
class SetImagesPictureBehaviour : public InstantBehaviour {
public:
    static void Describe(TypeBuilder<SetImagesPictureBehaviour>& type);

private:
    void Apply() override;

    // The step shares ownership of the sprites, which keeps them loaded while it holds them.
    OrderedMap<Ref<Image>, std::shared_ptr<Sprite>> _imagesSprite;
};

/// Recolours texts.
class SetTextsColorBehaviour : public InstantBehaviour {
public:
    static void Describe(TypeBuilder<SetTextsColorBehaviour>& type);

private:
    void Apply() override;

    OrderedMap<Ref<Text>, Color> _textsColor;
};

/// Changes what texts say.
class SetTextsValueBehaviour : public InstantBehaviour {
public:
    static void Describe(TypeBuilder<SetTextsValueBehaviour>& type);

private:
    void Apply() override;

    // The strings are fixed in content: Apply does not draw on the data given to the sequence.
    OrderedMap<Ref<Text>, std::string> _textsValue;
};

} // namespace game
