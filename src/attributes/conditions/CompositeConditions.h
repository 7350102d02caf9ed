#pragma once

#include "attributes/conditions/Condition.h"

namespace engine {
class Container;
}

namespace game {

/// A condition made of others, which it injects, starts and copies. Content may give just their list.
class CompositeCondition : public Condition {
public:
    using Children = std::vector<std::shared_ptr<Condition>>;

    static void Describe(TypeBuilder<CompositeCondition>& type);

    explicit CompositeCondition(Children conditions = {}) : _conditions(std::move(conditions)) {}
    void Construct(Container& container);

    void Initialize() override;
    void SetActive(bool isActive) override;
    std::shared_ptr<Condition> CopyInstance() const override;

protected:
    void Satisfy() override;

    Children _conditions;

private:
    void HandleChildChanged() { OnChanged.Raise(); }
};

/// Holds when all its conditions do.
class AndCondition : public CompositeCondition {
public:
    using CompositeCondition::CompositeCondition;

    bool IsSatisfying() const override;
};

/// Holds when any of its conditions does.
class OrCondition : public CompositeCondition {
public:
    using CompositeCondition::CompositeCondition;

    bool IsSatisfying() const override;
};

/// Holds while its condition does not. It looks again whenever that one reports a change.
class NotCondition : public Condition {
public:
    static void Describe(TypeBuilder<NotCondition>& type);

    explicit NotCondition(std::shared_ptr<Condition> condition = nullptr);
    void Construct(Container& container);

    Ref<Condition> GetCondition() const { return _condition; }
    bool IsSatisfying() const override;
    void Initialize() override;
    std::shared_ptr<Condition> CopyInstance() const override;

private:
    void Satisfy() override;
    void HandleChildChanged();

    std::shared_ptr<Condition> _condition;
    bool _constructed = false;
    bool _isChildReady = false; // until then the child answers false whatever the game's state
};

} // namespace game
