/*
 * Registers the gameplay attributes as saved types and implements the list of active skills, which
 * holds its ids behind a shared pointer and announces each change.
 */
#include "combat/effects/GameplayAttributes.h"

#include "battle/waves/MovementPath.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Gameplay", MovementPathAttribute, MovePositionAttribute,
                     PreviousMovePositionAttribute, MoveDirectionAttribute, RotationOffsetAttribute,
                     StartPositionAttribute, EndPositionAttribute, MoveDurationAttribute, HitPointAttribute,
                     SpawnPointAttribute, ActiveSkillsAttribute);
REGISTER_SAVED_TYPES("Gameplay.Specifics.Attributes", ExplosionRadiusAttribute, ExperienceAttribute);

struct ActiveSkillsAttribute::IdsCodec {
    // Fills the list that the pointer already refers to, so the pointer must not be null here.
    static void Read(const Reader& reader, SharedIds& ids) { Codec<std::vector<std::string>>::Read(reader, *ids); }
};

void ActiveSkillsAttribute::Describe(TypeBuilder<ActiveSkillsAttribute>& type)
{
    type.Field<IdsCodec>("_value", &ActiveSkillsAttribute::_value).Shorthand("_value");
}

void ActiveSkillsAttribute::Add(std::string id)
{
    // An id already present changes nothing and raises no event.
    if (std::ranges::find(*_value, id) != _value->end())
        return;
    _value->push_back(id);
    // The list is complete before anyone is told; the general change goes out first, then the id.
    TriggerChanges();
    OnValueAdded.Raise(id);
}

// The id is taken by value, so it outlives the erased element when the event is raised.
void ActiveSkillsAttribute::Remove(std::string id)
{
    const auto found = std::ranges::find(*_value, id);
    if (found == _value->end())
        return;
    _value->erase(found);
    TriggerChanges();
    OnValueRemoved.Raise(id);
}

void ActiveSkillsAttribute::SetInstance(const IAttribute& other)
{
    if (const auto* skills = Cast<ActiveSkillsAttribute>(&other)) {
        // Adopts the other's pointer, not a copy of its ids: a later `Add` through either one
        // shows in both, but only the one called raises events.
        _value = skills->_value;
        TriggerChanges();
    }
}

} // namespace game
