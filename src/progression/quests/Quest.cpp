/*
 * Takes a quest through two stages, each waiting for a set of conditions, and raises an event as
 * each ends. The constructor copies the conditions from the data, Construct gathers and injects
 * them, and Initialize begins to wait, so they must run in that order. The saved flags tell a
 * loaded quest where to resume.
 */
#include "progression/quests/Quest.h"

#include "attributes/values/ValueAttributes.h"
#include "engine/inject/Container.h"
#include "progression/quests/ConditionAttributes.h"

namespace game {
namespace {

template <class Kind>
void AppendCopies(const IAttributable& from, IAttributable& to)
{
    // Copies keep the progress of this quest out of the shared data.
    for (const auto& attribute : from.GetAttributes<StaticsTag, Kind>())
        to.AppendAttribute(StaticsTag(), attribute->CopyInstance());
}

template <class Kind>
std::vector<Ref<Condition>> InjectConditions(const IAttributable& quest, Container& container)
{
    std::vector<Ref<Condition>> conditions;
    for (const auto& attribute : quest.GetAttributes<StaticsTag, Kind>())
        container.Inject(conditions.emplace_back(attribute->Value()));
    return conditions;
}

} // namespace

REGISTER_SAVED_TYPES("Implementations.Quests", Quest);

void Quest::Describe(TypeBuilder<Quest>& type)
{
    type.SavedOnly("_isActivated", &Quest::_isActivated).SavedOnly("_isCompleted", &Quest::_isCompleted);
}

Quest::Quest(Ref<IData> data)
{
    if (const Ref<IAttributable> source = Cast<IAttributable>(data)) {
        AppendCopies<IdAttribute>(*source, *this);
        AppendCopies<ActivateConditionAttribute>(*source, *this);
        AppendCopies<CompleteConditionAttribute>(*source, *this);
    }
}

void Quest::Construct(Container& container)
{
    _activateConditions = InjectConditions<ActivateConditionAttribute>(*this, container);
    _completeConditions = InjectConditions<CompleteConditionAttribute>(*this, container);
}

void Quest::Initialize()
{
    if (_isCompleted)
        return;
    if (_isActivated)
        Await(_completeConditions, &Quest::Complete);
    else
        Await(_activateConditions, &Quest::Activate);
}

void Quest::Await(Conditions& waitedFor, void (Quest::*advance)())
{
    const auto onMet = [this, &waitedFor, advance](Condition& condition) {
        // A condition counts once, so it is dropped before anything else happens.
        condition.OnSatisfied.UnsubscribeAll(this);
        // Of two conditions, the first met leaves one in the list; the second empties it and
        // advances the quest.
        if (std::erase(waitedFor, Ref(&condition)) > 0 && waitedFor.empty())
            (this->*advance)();
    };
    // Loops over a copy, since each condition met is erased from the list itself.
    for (const Ref<Condition>& condition : Conditions(waitedFor)) {
        if (condition->WasSatisfied()) {
            onMet(*condition);
        } else {
            // Subscribed first, in case the condition is met while it initializes.
            condition->OnSatisfied.Subscribe(this, onMet);
            condition->Initialize();
        }
    }
}

void Quest::Activate()
{
    Await(_completeConditions, &Quest::Complete);
    _isActivated = true;
    OnActivated.Raise(this);
}

void Quest::Complete()
{
    // Set before the event, whose handler saves the quest.
    _isCompleted = true;
    OnCompleted.Raise(this);
}

} // namespace game
