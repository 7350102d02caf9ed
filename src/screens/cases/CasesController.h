#pragma once

#include "engine/Core.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace game {

class CasesManager;
class CaseView;
class LevelsManager;

/// The case road: a case for each level, three at a time. It slides on when all three have been opened.
class CasesController : public Component {
public:
    static void Describe(TypeBuilder<CasesController>& type);
    void Construct(CasesManager& casesManager, LevelsManager& levelsManager);

    Async<> Initialize();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnCaseOpenedHandler();
    void AnimateCases();
    void ShowNextGroup(bool isShown);
    void LayOut(int group);
    bool IsOpened(int level) const;
    int FirstUnfinishedGroup() const;

    std::vector<Ref<CaseView>> _caseViews; // the group on display, then the one that slides in
    Ref<RectTransform> _movablePart;
    std::optional<int> _currentGroup;
    CasesManager* _casesManager = nullptr;
    LevelsManager* _levelsManager = nullptr;
    Vector2 _movableInitialPosition;
    Tween _sequence;
};

} // namespace game
