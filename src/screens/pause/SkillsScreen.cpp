/*
 * Shows the units and skills picked so far in two grids, with a panel that describes the tapped
 * card. Enabling the screen subscribes to cells and scroll views and then fills the grids from a
 * PickSummary, adding or removing cells to fit. A tap on a cell scrolls it into view, waits for
 * the scroll to settle and moves the one shared panel onto it. Scrolling, a tap on the screen or
 * disabling it hides the panel.
 */
#include "screens/pause/SkillsScreen.h"

#include "attributes/values/ValueAttributes.h"
#include "battle/spawning/UnitsController.h"
#include "battle/units/Unit.h"
#include "economy/gacha/GachaManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "frame/data/DataManager.h"
#include "interface/buttons/Button.h"
#include "interface/elements/UiManager.h"
#include "screens/cards/GachaScreen.h"
#include "screens/cards/GachaViews.h"
#include "screens/pause/PauseCells.h"
#include "screens/pause/PickSummary.h"

namespace game {

namespace {

constexpr int kCellsLayer = 1;
constexpr int kCardsLayer = 9;
constexpr float kScrollDuration = 0.25f;
// Compared with a squared length, so the limit is a length of about 0.32.
constexpr float kScrolledSquared = 0.1f;

/// Scrolls until the cell shows whole, with a third of its height to spare. Does nothing if it already shows.
Tween ScrollIntoView(Ref<ScrollView> scroll, const RectTransform& cellRect)
{
    // Brings the layout up to date, or the rectangles below could be those from before the last
    // change.
    GetSystem<InterfaceSystem>().ForceUpdate();
    const RectTransform& viewport = *scroll->Viewport();
    const Rect view = viewport.LocalRect();
    const Rect content = scroll->Content()->BoundsIn(viewport);
    const Rect cell = cellRect.BoundsIn(viewport);
    // All three rectangles are in the viewport's space, so a positive value is how far the cell
    // sticks out at that edge.
    const float above = cell.Max().y - view.Max().y;
    const float below = view.Min().y - cell.Min().y;
    const float range = content.Size().y - view.Size().y;
    // Content no taller than the viewport cannot scroll, and a range of 0 would be divided by
    // below.
    if ((above <= 0 && below <= 0) || range <= 0)
        return {};

    const float margin = cell.Size().y / 3;
    // The wanted distance from the top of the content. With the content's top level with the
    // view's, a cell 90 high and 60 below the view gives 0 + 60 + 30 = 90; over a range of 600
    // that is 0.15, so the position becomes 0.85, as 1 is the top.
    const float offset = content.Max().y - view.Max().y + (above > 0 ? -(above + margin) : below + margin);
    return TweenProperty(scroll, &ScrollView::VerticalNormalizedPosition, &ScrollView::SetVerticalNormalizedPosition,
                         1 - Clamp01(offset / range), kScrollDuration)
        .SetUnscaled();
}

} // namespace

REGISTER_TYPES(SkillsScreen);

void SkillsScreen::Describe(TypeBuilder<SkillsScreen>& type)
{
    type.Field("_gachaUnitsContainers", &SkillsScreen::_gachaUnitsContainers)
        .Field("_gachaSkillsContainers", &SkillsScreen::_gachaSkillsContainers)
        .Field("_gachaUnitsScroll", &SkillsScreen::_gachaUnitsScroll)
        .Field("_gachaSkillsScroll", &SkillsScreen::_gachaSkillsScroll)
        .Field("_resumeButton", &SkillsScreen::_resumeButton)
        .Field("_infoName", &SkillsScreen::_infoName)
        .Field("_infoDescription", &SkillsScreen::_infoDescription)
        .Field("_heroIconGachaView", &SkillsScreen::_heroIconGachaView)
        .Field("_infoPanel", &SkillsScreen::_infoPanel)
        .Field("_infoArea", &SkillsScreen::_infoArea)
        .Field("_infoTurned", &SkillsScreen::_infoTurned)
        .Field("_cellsPerRow", &SkillsScreen::_cellsPerRow)
        .Field("_minimumCells", &SkillsScreen::_minimumCells);
}

void SkillsScreen::Construct(GachaManager& gachaManager, UiManager& uiManager, DataManager& dataManager)
{
    _gachaManager = &gachaManager;
    _uiManager = &uiManager;
    _dataManager = &dataManager;
}

void SkillsScreen::Initialize()
{
    AbstractScreen::Initialize();
    FillGrids().Forget();
}

void SkillsScreen::PointerClick(const InputData& data)
{
    AbstractScreen::PointerClick(data);
    HideInfoPanel();
}

void SkillsScreen::OnEnable()
{
    AbstractScreen::OnEnable();
    _resumeButton->OnPointerClick.Subscribe(this, &SkillsScreen::Close);
    // Covers the cells that exist by now; those made later are subscribed in AddCell.
    for (const Cells* cells : {&_gachaSkillsContainers, &_gachaUnitsContainers}) {
        for (const Ref<GachaPauseContainer>& cell : *cells)
            cell->OnContainerClicked.Subscribe(this, &SkillsScreen::OnCellClicked);
    }
    _gachaSkillsScroll->OnValueChanged.Subscribe(this, &SkillsScreen::OnScrolled);
    _gachaUnitsScroll->OnValueChanged.Subscribe(this, &SkillsScreen::OnScrolled);
    // Comes after the loop above, since a cell added by the filling before it could be subscribed
    // twice.
    Initialize();
}

void SkillsScreen::OnDisable()
{
    AbstractScreen::OnDisable();
    _resumeButton->OnPointerClick.UnsubscribeAll(this);
    for (const Cells* cells : {&_gachaSkillsContainers, &_gachaUnitsContainers}) {
        for (const Ref<GachaPauseContainer>& cell : *cells)
            cell->OnContainerClicked.UnsubscribeAll(this);
    }
    _gachaSkillsScroll->OnValueChanged.UnsubscribeAll(this);
    _gachaUnitsScroll->OnValueChanged.UnsubscribeAll(this);
    HideInfoPanel();
    // The call is virtual, and PauseScreen answers it with nothing.
    if (!Application::Current().IsQuitting())
        ShowGachaScreen();
}

void SkillsScreen::ShowGachaScreen()
{
    // All of them: when two are stacked, the one that made way is the newer.
    for (const Ref<GachaScreen>& screen :
         _uiManager->GetUiContainer(kCardsLayer)->GetComponentsInChildren<GachaScreen>())
        screen->SetAlpha(1);
}

void SkillsScreen::Close()
{
    _uiManager->HideUiElement(this);
}

Async<> SkillsScreen::FillGrids()
{
    const Ref<UnitsController> unitsController = _dataManager->GetData<UnitsController>(UnitsController::kDataKey);
    // Lives in the coroutine until both grids are filled. The units are done first, then the
    // skills.
    const PickSummary summary(*_gachaManager, unitsController->SpawnedUnits());
    co_await FillGrid(&_gachaUnitsContainers, summary.units);
    co_await FillGrid(&_gachaSkillsContainers, summary.skills);
}

Async<> SkillsScreen::FillGrid(Cells* cells, std::vector<Ref<IData>> records)
{
    // Rounds up to full rows: 7 records with a minimum of 4 and 5 cells per row make (7 + 4) / 5 =
    // 2 rows, so 10 records, the last 3 null. A null record empties its cell. _cellsPerRow must
    // not be 0.
    const int wanted = std::max(static_cast<int>(records.size()), _minimumCells);
    const int rows = (wanted + _cellsPerRow - 1) / _cellsPerRow;
    records.resize(static_cast<std::size_t>(rows) * _cellsPerRow);

    for (; cells->size() > records.size(); cells->pop_back())
        _uiManager->HideUiElement(cells->back());
    for (std::size_t i = 0; i < records.size(); ++i) {
        // AddCell appends one cell, so index i is valid right after it.
        if (i == cells->size())
            co_await AddCell(cells);
        cells->at(i)->Initialize(records[i]);
    }
}

Async<> SkillsScreen::AddCell(Cells* cells)
{
    // Taken before the wait, so it stands for the present spell of being enabled and not for a
    // later one.
    const CancellationToken token = EnabledToken();
    // Serves as the pattern for type and parent, so a grid must hold at least one cell to grow.
    const Ref<GachaPauseContainer> first = cells->at(0);
    const Ref<GachaPauseContainer> cell =
        co_await _uiManager->ShowUiElement<GachaPauseContainer>(kCellsLayer, &first->GetType());
    cell->GetTransform()->SetParent(first->GetTransform()->Parent(), Keep::LocalPose);
    // Stored before the cancellation test, so a cell that arrives after the screen was disabled is
    // still tracked. The next OnEnable subscribes it, which is why the subscription below must
    // then be skipped.
    cells->push_back(cell);
    co_await EndIfCancelled(token);
    cell->OnContainerClicked.Subscribe(this, &SkillsScreen::OnCellClicked);
}

Async<> SkillsScreen::OnCellClicked(Ref<GachaPauseContainer> cell)
{
    const CancellationToken token = EnabledToken();
    co_await ScrollIntoView(Is<GachaPauseUnitContainer>(cell) ? _gachaUnitsScroll : _gachaSkillsScroll, RectOf(*cell));
    co_await DelayFrames(2, token); // the scroll view reports its last step late, which would close the panel
    HideInfoPanel();
    // A tap on an empty cell just closes the panel.
    if (const Ref<GachaData> card = Cast<GachaData>(cell->LastData()); card && _infoPanel)
        ShowInfoPanel(*cell, card);
}

void SkillsScreen::OnScrolled(Vector2 position)
{
    if (position.x * position.x + position.y * position.y > kScrolledSquared)
        HideInfoPanel();
}

void SkillsScreen::ShowInfoPanel(const GachaPauseContainer& cell, Ref<GachaData> card)
{
    // One panel serves all cells. It becomes a child of the tapped one, so its scale and position
    // are reset to sit at that cell.
    _infoPanel->SetParent(cell.GetTransform(), Keep::LocalPose);
    _infoPanel->GetGameObject()->SetActive(true);
    _infoPanel->SetLocalScale(kOne);
    RectOf(*_infoPanel).SetAnchoredPosition({0, 0});

    if (_infoName)
        _infoName->SetText(card->GetValueOr<StaticsTag, NameAttribute>());
    if (_infoDescription)
        _infoDescription->SetText(DescribeTotal(*card, _gachaManager->CountGroupPicks(card->Id())));
    if (_heroIconGachaView)
        _heroIconGachaView->Initialize(card);
    // The previous cell may have left the panel turned, and the test below must measure it
    // unturned, with the new texts laid out.
    TurnInfoPanel(false);
    GetSystem<InterfaceSystem>().ForceUpdate();
    if (_infoArea && !_infoTurned.empty()) {
        const float top = _infoArea->BoundsIn(*GetTransform()).Max().y;
        // The first of the turned rectangles stands for them all: if its top rises above the
        // allowed area, they are mirrored to the other side.
        if (RectOf(*_infoTurned.front()).BoundsIn(*GetTransform()).Max().y > top) {
            TurnInfoPanel(true);
            GetSystem<InterfaceSystem>().ForceUpdate();
        }
    }
}

void SkillsScreen::TurnInfoPanel(bool isTurned)
{
    // Mirroring twice restores the start, so it must run only when the state really changes.
    if (isTurned == std::exchange(_isInfoTurned, isTurned))
        return;
    for (const Ref<RectTransform>& rect : _infoTurned) {
        const Vector2 pivot = rect->Pivot();
        const Anchors anchors = rect->GetAnchors();
        const Vector2 position = rect->AnchoredPosition();
        rect->SetPivot({pivot.x, 1 - pivot.y});
        // Minimum and maximum change places to keep their order: a span from 0 to 0.25 becomes
        // 0.75 to 1.
        rect->SetAnchors({{anchors.min.x, 1 - anchors.max.y}, {anchors.max.x, 1 - anchors.min.y}});
        rect->SetAnchoredPosition({position.x, -position.y});
    }
}

void SkillsScreen::HideInfoPanel()
{
    if (_infoPanel)
        _infoPanel->GetGameObject()->SetActive(false);
}

} // namespace game
