/*
 * Runs the talent screen with one coroutine that loads its slots and another that turns the page.
 * The first enabling starts Open, which loads the slots, fills them and then lets the progress bar
 * measure itself; later enablings only restore the subscriptions. OnUpgraded moves the bar's
 * marker, while OnActivatePassive names a talent and leads either to a tick on the first slot or
 * to TurnPage. _perkContainers and _actualData run in parallel, so an index means the same slot in
 * both. TalentsManager holds the active talents and the bar's offset.
 */
#include "screens/talents/TalentsController.h"

#include "attributes/bag/AttributableIds.h"
#include "attributes/bag/Tag.h"
#include "economy/items/ItemAttributes.h"
#include "economy/items/ItemData.h"
#include "economy/items/ItemsManager.h"
#include "economy/talents/TalentsManager.h"
#include "economy/upgrades/UpgradeManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/Constants.h"
#include "interface/buttons/Button.h"
#include "interface/elements/UiManager.h"
#include "screens/menu/RootCanvasWidth.h"
#include "screens/talents/UpgradablePerkContainer.h"
#include "screens/talents/UpgradesProgressbarController.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kSlotLayer = 1;
constexpr float kPageTurnPause = 1; // seconds of game time

// The search resumes behind the inserted value, so a value that contains the gap itself is not
// replaced again. The gap must not be empty: an empty one matches at every position, and the loop
// would not end.
void Replace(std::string& text, std::string_view gap, std::string_view value)
{
    for (auto at = text.find(gap); at != std::string::npos; at = text.find(gap, at + value.size()))
        text.replace(at, gap.size(), value);
}

} // namespace

REGISTER_TYPES(TalentsController);

void TalentsController::Describe(TypeBuilder<TalentsController>& type)
{
    type.Field("_containersParents", &TalentsController::_containersParents)
        .Field("_progressBar", &TalentsController::_progressBar)
        .Field("_upgradeButton", &TalentsController::_upgradeButton)
        .Field("_mainContainer2", &TalentsController::_mainContainer2)
        .Field("_infoPanel", &TalentsController::_infoPanel)
        .Field("_infoPanelName", &TalentsController::_infoPanelName)
        .Field("_infoPanelDescription", &TalentsController::_infoPanelDescription);
}

void TalentsController::Construct(UiManager& uiManager, TalentsManager& talentsManager, ItemsManager& itemsManager,
                                  UpgradeManager& upgradeManager)
{
    _uiManager = &uiManager;
    _talentsManager = &talentsManager;
    _itemsManager = &itemsManager;
    _upgradeManager = &upgradeManager;
}

void TalentsController::PointerClick(const InputData& data)
{
    UiElement::PointerClick(data);
    _infoPanel->SetActive(false);
}

void TalentsController::OnEnable()
{
    _isInitialized = false;
    _upgradeManager->OnUpgraded.Subscribe(this, &TalentsController::HandleMovementUpdate);
    _talentsManager->OnActivatePassive.Subscribe(this, &TalentsController::HandleContainersUpdate);
    for (const Ref<UpgradablePerkContainer>& slot : _perkContainers)
        slot->OnContainerClicked.Subscribe(this, &TalentsController::OnPerkClickedHandler);
    // The flag is set before loading begins, so reopening the panel during the load does not start
    // a second set of slots. In that case fewer than four slots exist, _isInitialized stays false
    // here, and the Open that is still running sets it at its end.
    if (!std::exchange(_isLoaded, true))
        Open().Forget();
    else // nothing to set up, unless the first opening is still loading its slots
        _isInitialized = _perkContainers.size() == UpgradablePerkContainer::kSlotCount;
}

void TalentsController::Start()
{
    // SlideStrip moves the strip by this same width, so one slide covers exactly one page.
    _mainContainer2->SetSize(Horizontal, RootCanvasWidth(*this));
}

void TalentsController::OnDisable()
{
    _upgradeManager->OnUpgraded.Unsubscribe(this, &TalentsController::HandleMovementUpdate);
    _talentsManager->OnActivatePassive.Unsubscribe(this, &TalentsController::HandleContainersUpdate);
    for (const Ref<UpgradablePerkContainer>& slot : _perkContainers)
        slot->OnContainerClicked.Unsubscribe(this, &TalentsController::OnPerkClickedHandler);
    if (_infoPanel)
        _infoPanel->SetActive(false);
}

Async<> TalentsController::Open()
{
    // Has to run before the talents are read and before InitPaths, because it can advance the
    // active talents and reset the offset at which the marker is placed.
    FinishInterruptedPageTurn();
    const std::vector<std::string> talents = _talentsManager->ActiveTalents();
    // ActiveTalents must list at least as many ids as there are slots, since at() throws on a
    // shorter list.
    for (std::size_t index = 0; index < _actualData.size(); ++index)
        _actualData[index] = _itemsManager->GetItemData(talents.at(index));
    co_await LoadButtons();
    UpdateContainers();
    _progressBar->InitPaths(*_talentsManager);
    // On opening, only the first slot can be ticked, as reaching the second one turns the page.
    // The tick appears without particles because nothing was reached just now.
    _perkContainers[0]->SetIsReached(_talentsManager->IsFirstTalentReached(), false);
    _isInitialized = true;
}

Async<> TalentsController::LoadButtons()
{
    for (std::size_t index = 0; index < UpgradablePerkContainer::kSlotCount; ++index) {
        const auto slot = co_await _uiManager->ShowUiElement<UpgradablePerkContainer>(kSlotLayer);
        slot->GetTransform()->SetParent(_containersParents.at(index), Keep::LocalPose);
        slot->GetTransform()->SetLocalPosition(kZero);
        slot->SetIsReached(false, true);
        // Initialize picks the slot's level by this index, so it has to be set before
        // UpdateContainers runs.
        slot->SetIndex(index);
        // A panel closed while its slots load is wired to them when it opens again.
        if (IsActiveAndEnabled())
            slot->OnContainerClicked.Subscribe(this, &TalentsController::OnPerkClickedHandler);
        // No co_await stands between the check above and this line, so OnEnable cannot run in
        // between and subscribe the slot twice.
        _perkContainers.push_back(slot);
    }
}

// Completes a page turn that stopped during the waits of TurnPage, before the talents advanced. If
// the list for the current level is longer than that for the level before, say 4 ids against 3,
// the last id was gained at this very level. When that id is the page's second talent and the
// first is reached too, the page is done.
void TalentsController::FinishInterruptedPageTurn()
{
    const int level = _talentsManager->GetCurrentLevel();
    const std::vector<std::string> reached = _talentsManager->GetTalentsIdsBelow(level);
    // An empty list cannot be the longer one, so this test also keeps back() from being called on
    // an empty list.
    const bool isOnTalent = reached.size() > _talentsManager->GetTalentsIdsBelow(level - 1).size();
    if (isOnTalent && _talentsManager->IsFirstTalentReached() &&
        reached.back() == _talentsManager->ActiveTalents()[1]) {
        _talentsManager->UpdateActiveTalents();
        _talentsManager->UpdateProgressBarOffset(0);
    }
}

void TalentsController::UpdateActualData()
{
    _talentsManager->UpdateActiveTalents();
    const std::vector<std::string> talents = _talentsManager->ActiveTalents();
    for (std::size_t index = 0; index < _actualData.size(); ++index) {
        const bool isPadding = talents.at(index) == Constants::EmptyTalentId;
        _actualData[index] = isPadding ? nullptr : _itemsManager->GetItemData(talents[index]);
    }
}

void TalentsController::UpdateContainers()
{
    for (std::size_t index = 0; index < _perkContainers.size(); ++index) {
        const Ref<ItemData>& talent = _actualData.at(index);
        // Scaling to zero hides an empty slot but keeps it in the vector, so the indexes still
        // match. A later page with a talent in that place scales it back to one.
        _perkContainers[index]->GetTransform()->SetLocalScale(talent ? kOne : kZero);
        if (talent)
            _perkContainers[index]->Initialize(talent);
    }
}

void TalentsController::ResetSkillsContainersView()
{
    for (const Ref<UpgradablePerkContainer>& slot : _perkContainers)
        slot->SetIsReached(false, true);
}

void TalentsController::OnPerkClickedHandler(UpgradablePerkContainer& slot)
{
    _infoPanel->SetActive(true);
    // A single panel serves all the slots: it is hung under the clicked one and moved to its
    // anchor.
    _infoPanel->GetTransform()->SetParent(slot.GetTransform());
    AsRect(_infoPanel->GetTransform())->SetAnchoredPosition({});
    if (const Ref<ItemData> talent = Cast<ItemData>(slot.LastData())) {
        _infoPanelName->SetText(talent->GetAttribute<StaticsTag, DescriptionAttribute>()->Value());
        _infoPanelDescription->SetText(Explain(*talent, slot.Level()));
    }
}

// The base counts once and the bonus once per occurrence of the talent's id in the list for the
// slot's level. With base 5, bonus 2 and three occurrences, {bonus} becomes 7 and {sumBonus}
// becomes 5 + 2 * 3 = 11. The format drops trailing zeros, so 7.0 reads "7". The talent must carry
// the three attributes that are dereferenced here.
std::string TalentsController::Explain(const ItemData& talent, int level) const
{
    const auto count = static_cast<float>(std::ranges::count(_talentsManager->GetTalentsIdsBelow(level), IdOf(talent)));
    const float base = talent.GetValueOr<StaticsTag, DescriptionBaseBonusAttribute>();
    const float bonus = talent.GetAttribute<StaticsTag, DescriptionBonusAttribute>()->Value();
    std::string text = talent.GetAttribute<StaticsTag, ExpandedDescriptionAttribute>()->Value();
    Replace(text, "{bonus}", fmt::format("{:.7g}", base + bonus));
    Replace(text, "{n}", "\n");
    Replace(text, "{sumBonus}", fmt::format("{:.7g}", base + bonus * count));
    return text;
}

void TalentsController::HandleMovementUpdate(const std::string&)
{
    _progressBar->MoveProgressFill(*_talentsManager);
}

// The id is taken by value because the coroutine may be suspended for a whole page turn, longer
// than a reference might live.
Async<> TalentsController::HandleContainersUpdate(std::string talentId)
{
    const std::vector<std::string> talents = _talentsManager->ActiveTalents();
    if (std::ranges::find(talents, talentId) == talents.end())
        co_return;
    if (_talentsManager->IsFirstTalentReached() && talentId == talents[1])
        co_await TurnPage();
    // Asked anew after a turn, since the active talents have changed by then.
    _perkContainers.at(0)->SetIsReached(_talentsManager->IsFirstTalentReached(), true);
}

Async<> TalentsController::TurnPage()
{
    // Stays off until the last line, so that this button cannot start an upgrade while the page is
    // changing.
    _upgradeButton->SetIsInteractable(false);
    _infoPanel->SetActive(false);
    co_await WaitWhile([this] { return _progressBar->IsMovingFill(); });
    _perkContainers.at(1)->SetIsReached(true, true);
    co_await Delay(kPageTurnPause);

    _talentsManager->UpdateProgressBarOffset(0);
    _progressBar->ShiftMainContainer();
    co_await WaitWhile([this] { return _progressBar->IsShiftingContainer(); });

    // The slots change only after the slide. SlideStrip then moves the strip back to its start,
    // where the refilled slots stand for the new page.
    UpdateActualData();
    UpdateContainers();
    ResetSkillsContainersView();
    // Hidden a second time because a slot clicked during the waits opens the panel again, with the
    // text of an old talent.
    _infoPanel->SetActive(false);
    _upgradeButton->SetIsInteractable(true);
}

} // namespace game
