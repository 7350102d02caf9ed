#pragma once

#include "attributes/conditions/Condition.h"

namespace game {

/// Always holds.
class VoidCondition : public Condition {
public:
    bool IsSatisfying() const override { return true; }
    void Initialize() override;
    std::shared_ptr<Condition> CopyInstance() const override { return Make<VoidCondition>(); }
};

/// Never holds.
class FalseCondition : public Condition {
public:
    bool IsSatisfying() const override { return false; }
    std::shared_ptr<Condition> CopyInstance() const override { return Make<FalseCondition>(); }
};

} // namespace game
