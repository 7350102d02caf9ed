/*
 * Supplies the yes-or-no questions that transitions ask, and the means to combine them. Leaf
 * conditions answer from a constant, a key, a function or a state's stage. Composites hold shared
 * pointers to other conditions and ask them again on each Check, with no result cached. One
 * condition may thus serve in several composites, and trees may nest to any depth.
 */
#pragma once

#include "engine/input/Key.h"
#include "motion/ai/State.h"

namespace engine {
class Container;
}

namespace game {

using StateConditions = std::vector<std::shared_ptr<IStateCondition>>;

namespace AI {

/// A condition made of others, which are asked in order until one decides.
class CompositeCondition : public IStateCondition {
public:
    CompositeCondition() = default;
    explicit CompositeCondition(StateConditions conditions) : _conditions(std::move(conditions)) {}

    void Construct(Container& resolver);

protected:
    StateConditions _conditions;
};

// True when no child says no, so an empty list gives true. With children answering true, false,
// true, the third is not asked; a cheap or guarding condition belongs in front.
class AndCondition : public CompositeCondition {
public:
    using CompositeCondition::CompositeCondition;

    // The member pointer is invoked through each shared_ptr and the call stays virtual, so nested
    // composites work. A null entry must not be in the list.
    bool Check() const override { return std::ranges::all_of(_conditions, &IStateCondition::Check); }
};

// True as soon as one child says yes; an empty list gives false, the opposite of AndCondition.
class OrCondition : public CompositeCondition {
public:
    using CompositeCondition::CompositeCondition;

    bool Check() const override { return std::ranges::any_of(_conditions, &IStateCondition::Check); }
};

class NotCondition : public IStateCondition {
public:
    NotCondition() = default;
    // The condition must not be null, because Check calls it without a test.
    explicit NotCondition(std::shared_ptr<IStateCondition> condition) : _stateCondition(std::move(condition)) {}

    void Construct(Container& resolver);
    bool Check() const override { return !_stateCondition->Check(); }

private:
    std::shared_ptr<IStateCondition> _stateCondition;
};

class FalseCondition : public IStateCondition {
public:
    bool Check() const override { return false; }
};

/// Short ways to write the composites: `All({hasTarget, Not(isInReach)})`.
std::shared_ptr<IStateCondition> All(StateConditions conditions);
std::shared_ptr<IStateCondition> Any(StateConditions conditions);
std::shared_ptr<IStateCondition> Not(std::shared_ptr<IStateCondition> condition);

} // namespace AI

class TrueCondition : public IStateCondition {
public:
    bool Check() const override { return true; }
};

/// True while the key is held down.
class KeyPressedCondition : public IStateCondition {
public:
    explicit KeyPressedCondition(Key key) : _key(key) {}

    bool Check() const override;

private:
    Key _key;
};

// Wraps any callable. It must not be empty, since calling an empty std::function throws, and
// whatever it captures has to outlive the condition.
class PredicateCondition : public IStateCondition {
public:
    explicit PredicateCondition(std::function<bool()> predicate) : _predicate(std::move(predicate)) {}

    bool Check() const override { return _predicate(); }

private:
    std::function<bool()> _predicate;
};

/// True once the state has done its job.
class StateComplatedCondition : public IStateCondition {
public:
    // Shares ownership of the state, so the stage can be read even after the machine has left it;
    // it then shows the last value set.
    explicit StateComplatedCondition(std::shared_ptr<IState> state) : _state(std::move(state)) {}

    bool Check() const override { return _state->Stage() == StateStage::Completed; }

private:
    std::shared_ptr<IState> _state;
};

} // namespace game
