#pragma once

#include "attributes/values/AbstractValueAttribute.h"
#include "attributes/values/NumberAttributes.h"
#include "engine/math/Color.h"

namespace game {

extern template class AbstractValueAttribute<bool, Updates::OnMergedChange>;
extern template class AbstractValueAttribute<std::string, Updates::OnChange>;
extern template class AbstractValueAttribute<Vector3>;

/// A flag.
class BoolAttribute : public AbstractValueAttribute<bool, Updates::OnMergedChange> {
public:
    using AbstractValueAttribute::AbstractValueAttribute;
};

/// A text.
class StringAttribute : public AbstractValueAttribute<std::string, Updates::OnChange> {
public:
    using AbstractValueAttribute::AbstractValueAttribute;
};

/// A position, a direction or a set of angles.
class Vector3Attribute : public AbstractValueAttribute<Vector3> {
public:
    using AbstractValueAttribute::AbstractValueAttribute;

    /// Adds the other's vector to this one.
    void UpdateInstance(const IAttribute& other);
};

/// A colour; differences too small to see are not changes.
class ColorAttribute : public AbstractValueAttribute<Color> {
public:
    explicit ColorAttribute(Color color = Color::Clear()) : AbstractValueAttribute(color) {}

    void SetValue(Color color) override;
};

/// The key by which an item, unit, case or other data is looked up.
class IdAttribute : public StringAttribute {
public:
    using StringAttribute::StringAttribute;
};

/// The name that the player reads.
class NameAttribute : public StringAttribute {
public:
    using StringAttribute::StringAttribute;

    std::shared_ptr<IAttribute> CopyInstance() const override { return CopyAs<StringAttribute>(); }
};

/// The level of a unit or card.
class LevelAttribute : public IntAttribute {
public:
    using IntAttribute::IntAttribute;
};

/// The highest level that something can reach.
class MaxLevelAttribute : public IntAttribute {
public:
    using IntAttribute::IntAttribute;

    std::shared_ptr<IAttribute> CopyInstance() const override { return CopyAs<IntAttribute>(); }
};

} // namespace game
