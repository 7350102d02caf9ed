#pragma once

#include "interface/elements/UiElement.h"

namespace game {

class BehavioursController;
class CaseRewardStatus;

/// Plays the opening of a bought case.
class OpenCaseScreen : public AbstractScreen {
public:
    static void Describe(TypeBuilder<OpenCaseScreen>& type);

    using AbstractScreen::Initialize;
    void Initialize(Ref<CaseRewardStatus> rewardStatus);

private:
    Ref<BehavioursController> _behavioursController;
};

} // namespace game
