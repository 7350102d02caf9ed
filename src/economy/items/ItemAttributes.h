#pragma once

#include "attributes/values/ListedAttribute.h"
#include "attributes/values/ValueAttributes.h"

namespace game {

class IItemsProvider;
class IItemsReceiver;

/// The size of a stack; on a case, the number of rolls.
class AmountAttribute : public IntAttribute {
public:
    using IntAttribute::IntAttribute;

    std::shared_ptr<IAttribute> CopyInstance() const override { return CopyAs<IntAttribute>(); }
};

/// The total that an inventory's stacks must stay below.
class CapacityAttribute : public IntAttribute {
public:
    using IntAttribute::IntAttribute;
};

/// What the info panels say about an item, card, unit or talent.
class DescriptionAttribute : public StringAttribute {
public:
    using StringAttribute::StringAttribute;
};

class ListedDescriptionAttribute : public ListedAttributeOf<DescriptionAttribute> {};

/// A talent's long description, with gaps for its bonuses.
class ExpandedDescriptionAttribute : public StringAttribute {};

/// The numbers that descriptions quote: a base, and up to two bonuses for each pick or level.
class DescriptionBaseBonusAttribute : public FloatAttribute {};
class DescriptionBonusAttribute : public FloatAttribute {};
class DescriptionBonusSecondAttribute : public FloatAttribute {};

/// The tier label that an upgrade card shows after a plus sign.
class DescriptionForceTierAttribute : public StringAttribute {};

/// A name for tight places.
class ShortNameAttribute : public StringAttribute {
public:
    std::shared_ptr<IAttribute> CopyInstance() const override { return CopyAs<StringAttribute>(); }
};

/// The identity of an offer. It starts as a new GUID, and only content can give it another value.
class UniqueIdAttribute : public StringAttribute {
public:
    UniqueIdAttribute();

    void SetValue(std::string) override {}
    std::shared_ptr<IAttribute> CopyInstance() const override { return CopyAs<StringAttribute>(); }
};

/// The id of the item that a device or a drop stands for.
class ItemAttribute : public AbstractValueAttribute<std::string, Updates::OnChange> {
public:
    using AbstractValueAttribute::AbstractValueAttribute;

protected:
    const Type* IdentityClass() const override { return nullptr; }
};

/// How seldom a case drops the item.
class RarityAttribute : public IAttribute {
protected:
    RarityAttribute() = default;
};

class CommonRarityAttribute : public RarityAttribute {};
class RareRarityAttribute : public RarityAttribute {};
class EpicRarityAttribute : public RarityAttribute {};

/// Designers' notes on item data.
class MaxLevelEffectAttribute : public AbstractAttribute {};
class RestrictedToDropAttribute : public AbstractAttribute {};

/// A source of items.
class ItemsProviderAttribute : public AbstractValueAttribute<Ref<IItemsProvider>> {};

/// The receiver that has claimed a drop.
class ItemsReceiverAttribute : public AbstractValueAttribute<Ref<IItemsReceiver>> {};

} // namespace game
