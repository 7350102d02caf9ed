/*
 * Writes prepared values to interface elements in a single pass, with no waiting. In each class,
 * Describe ties a list or map to the field name that content fills, and Apply walks it and sets
 * every entry. The previous look is not recorded, so going back takes another step that holds the
 * old values.
 */
#include "interface/behaviours/InstantBehaviours.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_TYPES(EnableDisableElementBehaviour, SetImagesColorBehaviour, SetImagesPictureBehaviour,
               SetTextsColorBehaviour, SetTextsValueBehaviour);

void EnableDisableElementBehaviour::Describe(TypeBuilder<EnableDisableElementBehaviour>& type)
{
    type.Field("_enableElements", &EnableDisableElementBehaviour::_enableElements)
        .Field("_disableElements", &EnableDisableElementBehaviour::_disableElements);
}

void EnableDisableElementBehaviour::Apply()
{
    for (const auto& element : _enableElements)
        element->SetActive(true);
    // This loop runs second, so an object in both lists ends up switched off.
    for (const auto& element : _disableElements)
        element->SetActive(false);
}

void SetImagesColorBehaviour::Describe(TypeBuilder<SetImagesColorBehaviour>& type)
{
    type.Field("_imagesColor", &SetImagesColorBehaviour::_imagesColor);
}

void SetImagesColorBehaviour::Apply()
{
    for (const auto& [image, color] : _imagesColor)
        image->SetColor(color);
}

void SetImagesPictureBehaviour::Describe(TypeBuilder<SetImagesPictureBehaviour>& type)
{
    type.Field("_imagesSprite", &SetImagesPictureBehaviour::_imagesSprite);
}

void SetImagesPictureBehaviour::Apply()
{
    // Only the sprite is set; recolouring the same image takes a separate step.
    for (const auto& [image, sprite] : _imagesSprite)
        image->SetSprite(sprite);
}

void SetTextsColorBehaviour::Describe(TypeBuilder<SetTextsColorBehaviour>& type)
{
    type.Field("_textsColor", &SetTextsColorBehaviour::_textsColor);
}

void SetTextsColorBehaviour::Apply()
{
    for (const auto& [text, color] : _textsColor)
        text->SetColor(color);
}

void SetTextsValueBehaviour::Describe(TypeBuilder<SetTextsValueBehaviour>& type)
{
    type.Field("_textsValue", &SetTextsValueBehaviour::_textsValue);
}

void SetTextsValueBehaviour::Apply()
{
    // The text is written just as content gave it, with no formatting or lookup at this point.
    for (const auto& [text, value] : _textsValue)
        text->SetText(value);
}

} // namespace game
