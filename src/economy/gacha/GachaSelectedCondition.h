#pragma once

#include "attributes/conditions/Condition.h"

namespace game {

class GachaManager;

/// Holds while a card has been picked in the running battle. As a card's prerequisite it must be repeatable.
class GachaSelectedCondition : public Condition {
public:
    static void Describe(TypeBuilder<GachaSelectedCondition>& type);

    GachaSelectedCondition() = default;
    GachaSelectedCondition(std::string gachaId, bool isRepeatable);

    void Construct(GachaManager& gachaManager) { _gachaManager = &gachaManager; }

    bool IsSatisfying() const override;
    void Initialize() override;
    std::shared_ptr<Condition> CopyInstance() const override;

private:
    void Satisfy() override;

    std::string _gachaId;
    GachaManager* _gachaManager = nullptr;
};

} // namespace game
