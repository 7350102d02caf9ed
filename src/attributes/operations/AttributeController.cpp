/*
 * Keeps one attribute of a bag equal to its base value changed by a list of operations.
 * `Initialize` must come first: it finds the attribute and takes its number as the base, or waits
 * until one is added. Adding or removing an operation recomputes the value, and `Update` runs down
 * durations and removes what has expired. The result is computed from the base rather than from
 * the last result, so recalculating does not pile up effects.
 */
#include "attributes/operations/AttributeController.h"

#include "attributes/values/NumberAttributes.h"
#include "engine/math/Math.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {
namespace {

// Operations that compete are reduced to one winner per id; the others all take effect.
bool Competes(const OperationInfo& info)
{
    const SelectionBehavior behavior = info.GetSelectionBehavior();
    return behavior == SelectionBehavior::SelectHigher || behavior == SelectionBehavior::SelectLower;
}

// Raises the maximum before the value when needed: writing 120 over a maximum of 100 sets both to
// 120. The maximum is not lowered again when the value falls. An attribute that is neither float
// nor int is left alone.
void WriteNumber(IAttribute* attribute, float value)
{
    if (auto* real = Cast<FloatAttribute>(attribute)) {
        if (value > real->MaxValue())
            real->SetMaxValue(value);
        real->SetValue(value);
    } else if (auto* whole = Cast<IntAttribute>(attribute)) {
        if (value > static_cast<float>(whole->MaxValue()))
            whole->SetMaxValue(RoundToInt(value));
        whole->SetValue(RoundToInt(value), true);
    }
}

} // namespace

REGISTER_TYPES(AttributeController);

void AttributeController::Describe(TypeBuilder<AttributeController>& type)
{
    type.Field("_tag", &AttributeController::_tag)
        .Field("_attribute", &AttributeController::_attribute)
        .Shorthand("_attribute");
}

AttributeController::AttributeController(Tag tag, std::shared_ptr<IAttribute> attribute)
    : _tag(tag), _attribute(std::move(attribute))
{}

// The types must be equal, so an attribute of a subclass does not count as the controlled one.
bool AttributeController::Controls(const TaggedAttribute& place) const
{
    return place.tag == _tag && Ref(place.attribute)->GetType() == Attribute()->GetType();
}

void AttributeController::Initialize(Ref<IAttributable> attributable)
{
    // Drops the subscription of an earlier call, so a second `Initialize` neither listens twice
    // nor stays tied to the old bag.
    if (_attributable)
        _attributable->OnAttributeAdded.Unsubscribe(this, &AttributeController::HandleAttributeAdded);
    _attributable = attributable;

    // The configured attribute serves as the pattern for the search; once found, the bag's own
    // instance takes its place.
    const Ref<IAttribute> own = attributable->GetAttribute(_tag, *Attribute());
    _isInitialized = own != nullptr;
    if (!own) {
        attributable->OnAttributeAdded.Subscribe(this, &AttributeController::HandleAttributeAdded);
        return;
    }
    _attribute = Share(own);
    // The number found becomes the base, so the attribute must hold its unmodified value here. One
    // that is not a number leaves the base as it was.
    _baseValue = NumberOf(own.Get()).value_or(_baseValue);
    CalculateAttribute();
}

void AttributeController::AddOperationInfo(const std::shared_ptr<OperationInfo>& info)
{
    if (!info)
        throw Error("Operation info is null");

    const auto isEqual = [&](const auto& stored) { return *stored == *info; };
    // An equal stored operation triggers the removal of everything under that id, before the new
    // one is stored.
    if (info->GetSelectionBehavior() == SelectionBehavior::Replace && std::ranges::any_of(_operationInfos, isEqual))
        RemoveOperation(info->Id());

    switch (info->GetOperationType()) {
    case OperationType::Add:
        // The bag gets a copy, so the operation's own attribute stays unchanged as a template. The
        // operation is then stored too, which lets its removal or expiry take the attribute out
        // again.
        _attributable->AddAttribute(info->Attribute().tag, Ref(info->Attribute().attribute)->CopyInstance());
        [[fallthrough]];
    case OperationType::Multiply:
    case OperationType::Increment: Store(info); break;
    // Not stored, so this removal has no duration and nothing here undoes it.
    case OperationType::Remove: _attributable->RemoveAttribute(_tag, _attribute); break;
    default: throw Error("Operation type {} is out of range", static_cast<int>(info->GetOperationType()));
    }
    CalculateAttribute();
}

void AttributeController::RemoveOperationsIf(const auto& predicate)
{
    // Chosen first: each removal raises events that may change the list.
    PooledVector<std::shared_ptr<OperationInfo>> chosen;
    // The copies also share ownership, which keeps each operation alive while `RemoveOperation`
    // erases it from the list.
    std::ranges::copy_if(_operationInfos, std::back_inserter(chosen), predicate);
    for (const std::shared_ptr<OperationInfo>& info : chosen)
        RemoveOperation(*info);
}

void AttributeController::RemoveOperation(std::string_view id)
{
    RemoveOperationsIf([id](const auto& info) { return info->Id() == id; });
}

// Erases by address, so an equal but separate operation stays. The list may hold the last
// reference to `info`, which is why it is not read after the erase.
void AttributeController::RemoveOperation(const OperationInfo& info)
{
    if (info.GetOperationType() == OperationType::Add)
        _attributable->RemoveAttribute(_tag, _attribute);
    std::erase_if(_operationInfos, [removed = &info](const auto& stored) { return stored.get() == removed; });
    CalculateAttribute();
}

bool AttributeController::HasTimedOperations() const
{
    return std::ranges::any_of(_operationInfos, [](const auto& info) { return !info->IsConstant(); });
}

// Time does not run for the operations until the attribute has been found. All durations are
// reduced before any removal, so the list is not changed while it is being walked.
void AttributeController::Update(float deltaTime)
{
    if (!_isInitialized)
        return;
    for (const std::shared_ptr<OperationInfo>& info : _operationInfos)
        info->ReduceDuration(deltaTime);
    RemoveOperationsIf([](const auto& info) { return info->HasExpired(); });
}

void AttributeController::CalculateAttribute()
{
    WriteNumber(_attribute.get(), ComputeValue());
}

// Ends the wait begun in `Initialize`, which now finds the attribute, unsubscribes and applies the
// operations stored so far.
void AttributeController::HandleAttributeAdded(Tag tag, IAttribute& attribute)
{
    if (tag == _tag && attribute.GetType() == _attribute->GetType())
        Initialize(_attributable);
}

// The same object is stored once, but two equal objects both stay and both count.
void AttributeController::Store(const std::shared_ptr<OperationInfo>& info)
{
    if (std::ranges::find(_operationInfos, info) == _operationInfos.end())
        _operationInfos.push_back(info);
}

// Picks what takes part in the calculation: the best competitor of each id, then all operations
// that do not compete. Values of 5, 8 and 8 under one id with `SelectHigher` leave the first 8,
// since a tie does not replace the holder.
PooledVector<const OperationInfo*> AttributeController::SelectOperations() const
{
    struct Contest {
        bool seeksHigher;
        const OperationInfo* best;
    };
    PooledOrderedMap<std::string_view, Contest> contests;
    PooledVector<const OperationInfo*> selected;

    for (const std::shared_ptr<OperationInfo>& info : _operationInfos) {
        if (!Competes(*info))
            continue;
        const Contest opening{info->GetSelectionBehavior() == SelectionBehavior::SelectHigher, info.get()};
        // The first competitor of an id fixes whether higher or lower wins; later ones are judged
        // by that, whatever their own behavior says.
        auto& [seeksHigher, best] = contests.try_emplace(info->Id(), opening).first->second;
        if (seeksHigher ? info->Value() > best->Value() : info->Value() < best->Value())
            best = info.get();
    }
    for (const auto& [id, contest] : contests)
        selected.push_back(contest.best);
    for (const std::shared_ptr<OperationInfo>& info : _operationInfos) {
        if (!Competes(*info))
            selected.push_back(info.get());
    }
    return selected;
}

// Increments are added to the base before any factor applies. Factors without a group multiply
// each other, while those in one group add up their parts above 1. With base 100, an increment of
// 20, a lone factor 1.5 and a group of 1.2 and 1.3, the group gives 1.5 and the result is 1.5 *
// 1.5 * 120 = 270.
float AttributeController::ComputeValue() const
{
    float product = 1.0f;
    float sum = 0.0f;
    PooledOrderedMap<std::string_view, float> groupFactors;

    for (const OperationInfo* info : SelectOperations()) {
        if (info->GetOperationType() == OperationType::Increment)
            sum += info->Value();
        // Stored `Add` operations also stop here, as they act through the bag and not on the
        // number.
        if (info->GetOperationType() != OperationType::Multiply)
            continue;
        if (info->OperationGroup().empty())
            product *= info->Value();
        else if (float* factor = groupFactors.TryGet(info->OperationGroup()))
            *factor += info->Value() - 1.0f;
        else
            groupFactors[info->OperationGroup()] = info->Value();
    }
    for (const auto& [group, factor] : groupFactors)
        product *= factor;
    return product * (sum + _baseValue);
}

} // namespace game
