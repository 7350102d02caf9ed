/*
 * Switches the level pictures and the hero mark on or off to fit the attributes of the record
 * shown.
 */
#include "screens/pause/LevelImageAttributeView.h"

#include "attributes/bag/IAttributable.h"
#include "attributes/values/ValueAttributes.h"
#include "battle/units/UnitAttributes.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_TYPES(LevelImageAttributeView);

void LevelImageAttributeView::Describe(TypeBuilder<LevelImageAttributeView>& type)
{
    type.Field("_images", &LevelImageAttributeView::_images)
        .Field("_heroImages", &LevelImageAttributeView::_heroImages);
}

void LevelImageAttributeView::Show(const IAttributable& bag)
{
    const bool isHero = bag.ContainAttribute<ParametersTag, HeroTypeAttribute>();
    // A hero counts as level 0, which turns all level pictures off.
    const int level = isHero ? 0 : bag.GetValueOr<VariablesTag, LevelAttribute>();
    _heroImages->GetGameObject()->SetActive(isHero);
    // At level 2 with three pictures, 0 and 1 go on and 2 goes off. A level above the number of
    // pictures lights them all.
    for (int i = 0; i < std::ssize(_images); ++i)
        _images[i]->GetGameObject()->SetActive(i < level);
}

} // namespace game
