/*
 * Fills the parts of a card's display from the card's record and from what the gacha manager knows
 * under its id. GachaView takes in a record, remembers it, and calls Show if it is a card; the
 * derived views then set their images, texts and objects. Rarity, unit and hero displays depend on
 * the card's categories, while the upgrade displays depend on the count of earlier picks. The name
 * view stands apart, as it reads an attribute from the record and needs no manager.
 */
#include "screens/cards/GachaViews.h"

#include "economy/gacha/GachaManager.h"
#include "economy/items/ItemAttributes.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/Layout.h"

namespace game {

REGISTER_TYPES(GachaView, GachaRarityView, GachaUnitDisableView, GachaUpgradeFrameView, GachaUpgradeView,
               HeroIconGachaView, AttributableGachaNameView);

void GachaView::Initialize(Ref<IData> data)
{
    // The record is remembered even when it is no card and Show is skipped.
    SetLastData(data);
    if (const Ref<GachaData> card = Cast<GachaData>(data))
        Show(card);
}

const CategorySet& GachaView::CategoriesOf(const GachaData& card) const
{
    // Categories belong to the pool entry, not to the card record, so they are looked up by id on
    // each call.
    return Ref<GachaInfo>(_gachaManager->GetBaseInfo(card.Id()))->Categories();
}

int GachaView::EarlierPicksOf(const GachaData& card) const
{
    return CategoriesOf(card).HasKind<UnitsCategory>() ? 0 : _gachaManager->CountGroupPicks(card.Id());
}

void GachaRarityView::Look::Describe(TypeBuilder<Look>& type)
{
    type.Field("paint", &Look::paint).Field("word", &Look::word);
}

void GachaRarityView::Describe(TypeBuilder<GachaRarityView>& type)
{
    type.Field("_image", &GachaRarityView::_image)
        .Field("_sprites", &GachaRarityView::_sprites)
        .Field("_paintedImages", &GachaRarityView::_paintedImages)
        .Field("_label", &GachaRarityView::_label)
        .Field("_looks", &GachaRarityView::_looks);
}

void GachaRarityView::Show(Ref<GachaData> card)
{
    // A card without a rarity keeps the look that was set before.
    const Ref<RarityCategory> rarity = CategoriesOf(*card).FindKind<RarityCategory>();
    if (!rarity)
        return;
    // Both tables are keyed by the concrete type of the rarity and are read independently. A
    // rarity with a sprite but no look changes the picture and leaves colours and word alone.
    if (const std::shared_ptr<Sprite> sprite = _sprites.GetOr(&rarity->GetType()))
        _image->SetSprite(sprite);
    if (const Look* look = _looks.TryGet(&rarity->GetType())) {
        for (const Ref<Image>& image : _paintedImages)
            image->SetPaint(look->paint);
        if (_label)
            _label->SetText(look->word);
    }
}

void GachaUnitDisableView::Describe(TypeBuilder<GachaUnitDisableView>& type)
{
    type.Field("_disableObject", &GachaUnitDisableView::_disableObject);
}

void GachaUnitDisableView::Show(Ref<GachaData> card)
{
    _disableObject->SetActive(!CategoriesOf(*card).HasKind<UnitsCategory>());
}

void GachaUpgradeFrameView::Describe(TypeBuilder<GachaUpgradeFrameView>& type)
{
    type.Field("_frame", &GachaUpgradeFrameView::_frame);
}

void GachaUpgradeFrameView::Initialize(Ref<IData> data)
{
    // Show does not run for a record that is no card, so the frame is taken off first, lest it
    // stay from the card shown before.
    _frame->GetGameObject()->SetActive(false);
    GachaView::Initialize(data);
}

void GachaUpgradeFrameView::Show(Ref<GachaData> card)
{
    // No frame for 0 or 1 earlier picks; the frame appears from 2 on.
    _frame->GetGameObject()->SetActive(EarlierPicksOf(*card) >= 2);
}

void GachaUpgradeView::Describe(TypeBuilder<GachaUpgradeView>& type)
{
    type.Field("_frame", &GachaUpgradeView::_frame)
        .Field("_nameText", &GachaUpgradeView::_nameText)
        .Field("_upgradeTier", &GachaUpgradeView::_upgradeTier)
        .Field("_defaultViews", &GachaUpgradeView::_defaultViews)
        .Field("_upgradedViews", &GachaUpgradeView::_upgradedViews)
        .Field("_defaultTextColor", &GachaUpgradeView::_defaultTextColor)
        .Field("_updatedTextColor", &GachaUpgradeView::_updatedTextColor);
}

void GachaUpgradeView::Show(Ref<GachaData> card)
{
    const int picks = EarlierPicksOf(*card);
    const bool isUpgrade = picks > 0;
    // Two earlier picks give the tier "2". Without picks the card may bring a tier text of its
    // own; if that is empty too, the tier is hidden.
    const std::string tier =
        isUpgrade ? std::to_string(picks) : card->GetValueOr<StaticsTag, DescriptionForceTierAttribute>();

    _frame->GetGameObject()->SetActive(isUpgrade);
    _upgradeTier->GetGameObject()->SetActive(!tier.empty());
    _upgradeTier->SetText("+<size=110>" + tier);
    // Colour follows the tier text, while frame and views follow the picks. A card with its own
    // tier but no picks thus gets the upgraded colour with the default views.
    _nameText->SetColor(tier.empty() ? _defaultTextColor : _updatedTextColor);
    for (const Ref<AbstractDataView>& view : isUpgrade ? _upgradedViews : _defaultViews)
        view->Initialize(card);
    // Comes after the views, so that the name is measured with whatever text they may have given
    // it.
    RefreshName();
}

// Fits the name to its rectangle as it stands now rather than at the end of the frame, and lets whatever plays on
// the name start over.
void GachaUpgradeView::RefreshName()
{
    RebuildLayout(RectOf(*_nameText));
    _nameText->SetAutoSize(true);
    const Ref<GameObject> name = _nameText->GetGameObject();
    name->SetActive(false);
    name->SetActive(true);
}

void HeroIconGachaView::Describe(TypeBuilder<HeroIconGachaView>& type)
{
    type.Field("_image", &HeroIconGachaView::_image).Field("_categories", &HeroIconGachaView::_categories);
}

void HeroIconGachaView::Show(Ref<GachaData> card)
{
    const CategorySet& held = CategoriesOf(*card);
    // The order of the table decides: a card that holds both the first and the third category gets
    // the icon of the first. Without a match the image is hidden, so no icon remains from an
    // earlier card.
    const auto icon = std::ranges::find_if(_categories, [&](const auto& entry) { return held.Contains(*entry.first); });
    _image->GetGameObject()->SetActive(icon != _categories.end());
    if (icon != _categories.end())
        _image->SetSprite(icon->second);
}

void AttributableGachaNameView::Show(const IAttributable& bag)
{
    _nameText->SetText(bag.GetValueOr<StaticsTag, NameAttribute>());
}

} // namespace game
