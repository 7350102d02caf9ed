/*
 * Builds the pool entries that a battle counts down, and decides whether one may be drawn. Content
 * gives an entry either a condition or a list of card ids, which becomes a condition in the same
 * field. An entry needs its container from Construct before it is copied, because the copy uses it
 * to inject the condition again.
 */
#include "economy/gacha/GachaInfo.h"

#include "attributes/conditions/CompositeConditions.h"
#include "attributes/conditions/ConstantConditions.h"
#include "economy/gacha/GachaSelectedCondition.h"
#include "engine/inject/Container.h"

namespace game {

/// Holds once any of some cards has been picked. It is repeatable throughout, so that every battle starts locked.
class GachaPrerequisite : public OrCondition {
public:
    explicit GachaPrerequisite(const std::vector<std::string>& cardIds = {})
    {
        _isRepeatable = true;
        for (const std::string& id : cardIds)
            _conditions.push_back(Make<GachaSelectedCondition>(id, true));
    }
};

// Reads a list of ids where the field holds a condition. Both keys write to that one field, so an
// entry should use only one of them.
struct GachaInfo::PrerequisiteCodec {
    static void Read(const Reader& reader, std::shared_ptr<Condition>& condition)
    {
        condition = Make<GachaPrerequisite>(reader.As<std::vector<std::string>>());
    }
};

REGISTER_TYPES(GachaInfo, GachaPrerequisite);

void GachaInfo::Describe(TypeBuilder<GachaInfo>& type)
{
    type.Field("_id", &GachaInfo::_id)
        .Field("_weight", &GachaInfo::_weight)
        .Field("_amount", &GachaInfo::_amount)
        .Field("_categories", &GachaInfo::_categories)
        .Field("_condition", &GachaInfo::_condition)
        .Field<PrerequisiteCodec>("_after", &GachaInfo::_condition);
}

// Gives an entry without a condition in content something to ask, since IsAvailable and the copy
// use the pointer unchecked.
GachaInfo::GachaInfo() : _condition(Make<VoidCondition>()) {}

GachaInfo::GachaInfo(std::string id, float weight, int amount, std::shared_ptr<Condition> condition,
                     CategorySet categories)
    : _id(std::move(id)),
      _weight(weight),
      _amount(amount),
      _categories(std::move(categories)),
      _condition(std::move(condition))
{
    // The caller must pass a condition, not null.
    _condition->Initialize();
}

GachaInfo::GachaInfo(const GachaInfo& source)
    : Object(source),
      IData(source),
      _id(source._id),
      _weight(source._weight),
      _amount(source._amount),
      _categories(source._categories),
      _condition(source._condition),
      _dropChance(source._dropChance),
      _isSelected(source._isSelected),
      _resolver(source._resolver)
{
    // Injection comes first, so that the condition has its services when it initialises. Both
    // steps act on the object that the source holds too.
    _resolver->Inject(_condition);
    _condition->Initialize();
}

void GachaInfo::Construct(Container& resolver)
{
    _resolver = &resolver;
}

bool GachaInfo::IsAvailable() const
{
    // A condition that was met once keeps the card open even if it no longer holds. The amount
    // limits it all the same: a card with two copies is gone after the second pick.
    return _amount > 0 && (_condition->WasSatisfied() || _condition->IsSatisfying());
}

std::shared_ptr<GachaInfo> FindGachaInfo(const GachaInfoList& infos, std::string_view id)
{
    const auto found = std::ranges::find(infos, id, &GachaInfo::Id);
    return found == infos.end() ? nullptr : *found;
}

} // namespace game
