#pragma once

#include "attributes/values/ReferenceAttributes.h"
#include "attributes/values/ValueAttributes.h"

namespace game {

class MovementPath;

/// The path that an enemy walks, the point it heads for and the point it left.
class MovementPathAttribute : public AbstractValueAttribute<Ref<MovementPath>> {};
class MovePositionAttribute : public Vector3Attribute {};
class PreviousMovePositionAttribute : public Vector3Attribute {};

/// The direction of travel; on a hit, the direction of the knock.
class MoveDirectionAttribute : public Vector3Attribute {
public:
    using Vector3Attribute::Vector3Attribute;
};

/// Euler degrees added to the facing of a walking unit.
class RotationOffsetAttribute : public AbstractValueAttribute<Vector3> {};

/// Where a projectile was launched, where it was aimed, and the seconds that a timed one takes.
class StartPositionAttribute : public Vector3Attribute {};
class EndPositionAttribute : public Vector3Attribute {};
class MoveDurationAttribute : public FloatAttribute {};

class HitPointAttribute : public Vector3Attribute {
public:
    using Vector3Attribute::Vector3Attribute;
};

class ExplosionRadiusAttribute : public FloatAttribute {};

/// What the player gains for killing the unit.
class ExperienceAttribute : public IntAttribute {};

/// Where projectiles, loot and effects appear.
class SpawnPointAttribute : public TransformAttribute {
public:
    std::shared_ptr<IAttribute> CopyInstance() const override { return CopyAs<TransformAttribute>(); }
};

/// The item ids of a unit's active skills. Copies share one list.
class ActiveSkillsAttribute : public IAttribute {
public:
    static void Describe(TypeBuilder<ActiveSkillsAttribute>& type);

    const std::vector<std::string>& Value() const { return *_value; }
    void Add(std::string id);
    void Remove(std::string id);
    void SetInstance(const IAttribute& other) override;

    Event<std::string> OnValueAdded;
    Event<std::string> OnValueRemoved;

private:
    using SharedIds = std::shared_ptr<std::vector<std::string>>;

    struct IdsCodec;

    SharedIds _value = std::make_shared<std::vector<std::string>>();
};

} // namespace game
