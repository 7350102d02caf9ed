#pragma once

#include "attributes/values/ReferenceAttributes.h"

namespace game {

/// An equipment slot, holding the id of the item that fills it. Slots are told apart by their exact class.
class EquipmentAttribute : public AbstractValueAttribute<std::string, Updates::OnChange> {
public:
    using AbstractValueAttribute::AbstractValueAttribute;

    void UpdateValue(std::string itemId) { SetValue(std::move(itemId)); }
    void UpdateInstance(const IAttribute& other) { SetInstance(other); }
    std::shared_ptr<IAttribute> CopyInstance() const override { return CopyAs<EquipmentAttribute>(); }

protected:
    const Type* IdentityClass() const override { return nullptr; }
};

class WeaponAttribute : public EquipmentAttribute {
public:
    using EquipmentAttribute::EquipmentAttribute;
};

class GarmentAttribute : public EquipmentAttribute {
public:
    using EquipmentAttribute::EquipmentAttribute;
};

/// A slot that characters really have: unlike its bases, it is copied and compared by its own class.
template <class Kind>
class CharacterSlot : public Kind {
public:
    using Kind::Kind;

    std::shared_ptr<IAttribute> CopyInstance() const override { return this->CopyAs(this->GetType()); }

protected:
    const Type* IdentityClass() const override { return &this->GetType(); }
};

class MainWeaponAttribute : public CharacterSlot<WeaponAttribute> {
public:
    using CharacterSlot::CharacterSlot;
};

class ArmorAttribute : public CharacterSlot<GarmentAttribute> {
public:
    using CharacterSlot::CharacterSlot;
};

class HelmetAttribute : public CharacterSlot<GarmentAttribute> {
public:
    using CharacterSlot::CharacterSlot;
};

/// Marks the stack that fills a slot.
class SelectedStatusAttribute : public IAttribute {
public:
    virtual std::string_view Name() const { return "Selected"; }
};

/// Names the kind of an item in its data.
class ItemTypeAttribute : public IAttribute {
protected:
    ItemTypeAttribute() = default;
};

class EquipmentTypeAttribute : public ItemTypeAttribute {
protected:
    const Type* IdentityClass() const override
    {
        return IsExactly<EquipmentTypeAttribute>(this) ? nullptr : &GetType();
    }
};

class WeaponTypeAttribute : public EquipmentTypeAttribute {};
class ArmorTypeAttribute : public EquipmentTypeAttribute {};
class HelmetTypeAttribute : public EquipmentTypeAttribute {};

/// The large picture of an item or card.
class BigIconAttribute : public SpriteAttribute {
public:
    using SpriteAttribute::SpriteAttribute;

    void SetInstance(const IAttribute& other) override;
};

} // namespace game
