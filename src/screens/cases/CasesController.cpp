/*
 * Lays out cases in groups of three and slides the next group in once the current one is fully
 * opened. Enabling the component, or an OnCaseOpened event from a view, runs Initialize, which
 * works out the group from the opened cases and either refreshes the views or slides first.
 * _currentGroup remembers what is laid out, and _sequence being active keeps a second slide from
 * starting.
 */
#include "screens/cases/CasesController.h"

#include "battle/levels/LevelsManager.h"
#include "economy/cases/CasesManager.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/RectTransform.h"
#include "screens/cases/CaseView.h"

namespace game {
namespace {

constexpr int kGroupSize = 3;
constexpr int kCaseViews = 2 * kGroupSize;
constexpr float kSlideEnd = -829.6f;
constexpr float kSlideTime = 1.5f;

} // namespace

REGISTER_TYPES(CasesController);

void CasesController::Describe(TypeBuilder<CasesController>& type)
{
    type.Field("_caseViews", &CasesController::_caseViews).Field("_movablePart", &CasesController::_movablePart);
}

void CasesController::Construct(CasesManager& casesManager, LevelsManager& levelsManager)
{
    _casesManager = &casesManager;
    _levelsManager = &levelsManager;
}

Async<> CasesController::Initialize()
{
    if (std::ssize(_caseViews) < kCaseViews)
        throw Error("The case road needs {} case views", kCaseViews);

    // On the first run _currentGroup is empty, so value_or yields the group itself and the road is
    // laid out without a slide.
    const int group = FirstUnfinishedGroup();
    if (_currentGroup.value_or(group) != group) {
        const auto isOpening = [this] {
            return std::ranges::any_of(_caseViews, [](Ref<CaseView> view) { return view->IsAnimationRun(); });
        };
        if (isOpening())
            co_await WaitWhile(isOpening);
        // Several calls may have waited for the same opening. The first to resume starts the
        // slide, and the others leave here.
        if (_sequence.IsActive())
            co_return;
        AnimateCases();
        co_await _sequence;
    }
    LayOut(group);
}

void CasesController::Awake()
{
    _movableInitialPosition = _movablePart->AnchoredPosition();
}

void CasesController::OnEnable()
{
    Initialize().Forget();
    for (const Ref<CaseView>& view : _caseViews)
        view->OnCaseOpened.Subscribe(this, &CasesController::OnCaseOpenedHandler);
}

void CasesController::OnDisable()
{
    for (const Ref<CaseView>& view : _caseViews) {
        if (view)
            view->OnCaseOpened.UnsubscribeAll(this);
    }
}

void CasesController::OnCaseOpenedHandler()
{
    if (!_sequence.IsActive())
        Initialize().Forget();
}

void CasesController::AnimateCases()
{
    _movablePart->SetAnchoredPosition(_movableInitialPosition);
    _sequence =
        Sequence(this)
            .AppendCallback([this] { ShowNextGroup(true); })
            .Append(TweenAnchoredPositionAxis(_movablePart, Horizontal, kSlideEnd, kSlideTime).SetEase(Ease::OutCubic))
            .AppendCallback([this] { ShowNextGroup(false); });
}

void CasesController::ShowNextGroup(bool isShown)
{
    // Views 3 to 5 already carry the next levels from LayOut, so they need only be shown for the
    // slide.
    for (const Ref<CaseView>& view : std::span(_caseViews).subspan(kGroupSize, kGroupSize)) {
        view->SetActive(isShown);
        view->EnableGlow(false);
    }
}

void CasesController::LayOut(int group)
{
    _currentGroup = group;
    for (int i = 0; i < std::ssize(_caseViews); ++i) {
        // Group 1 gives views 0 to 2 levels 4 to 6, the very levels views 3 to 5 showed while
        // sliding in, so the part can jump back to its start.
        const int level = group * kGroupSize + i + 1;
        _caseViews[i]->Initialize(level, i < kGroupSize && level < _levelsManager->LastTotalLevel(), IsOpened(level));
    }
    _movablePart->SetAnchoredPosition(_movableInitialPosition);
}

bool CasesController::IsOpened(int level) const
{
    return std::ranges::count(_casesManager->OpenedLevelingCases(), level) > 0;
}

int CasesController::FirstUnfinishedGroup() const
{
    // Counts only the unbroken run from level 1: with 1, 2 and 4 opened the run is 2 and the group
    // 0; with 1 to 3 opened it is group 1.
    int openedInARow = 0;
    while (IsOpened(openedInARow + 1))
        ++openedInARow;
    return openedInARow / kGroupSize;
}

} // namespace game
