/*
 * Carries a card choice from the request to its effect. A request leads to a draw by GachaDraw and
 * to a screen of the matching class. The screen hands the pick to ReceiveChosenData, which has
 * GachaManager record it before the card is applied. The player level comes from a separate event
 * and is kept for the next ordinary draw. A counter of open choices ties the methods together:
 * Offer raises it, EndChoice lowers it, and the HUD comes back at zero, so a screen has to report
 * its closing exactly once.
 */
#include "economy/gacha/GachaController.h"

#include "attributes/operations/OperationAttributes.h"
#include "battle/flow/GameplayManager.h"
#include "battle/spawning/UnitsController.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitAttributes.h"
#include "economy/gacha/GachaAttributes.h"
#include "economy/gacha/GachaDraw.h"
#include "economy/gacha/GachaManager.h"
#include "economy/inventories/InventoriesManager.h"
#include "frame/Constants.h"
#include "frame/events/EventsManager.h"
#include "interface/elements/UiManager.h"

namespace game {
namespace {

constexpr int kCardsPerDraw = 3;
constexpr int kHudLayer = 5;
constexpr int kCardsLayer = 9;
constexpr char kTutorialCard[] = "Minigun Turret";

} // namespace

REGISTER_TYPES(GachaController);

void GachaController::Describe(TypeBuilder<GachaController>& type)
{
    type.Field("_unitsController", &GachaController::_unitsController)
        .Field("_gachaScreen", &GachaController::_gachaScreen)
        .Field("_mimicGachaScreen", &GachaController::_mimicGachaScreen)
        .Field("_tutorialGachaScreen", &GachaController::_tutorialGachaScreen)
        .Field("_gameplayScreen", &GachaController::_gameplayScreen);
}

void GachaController::Construct(UiManager& uiManager, GachaManager& gachaManager, EventsManager& eventsManager,
                                InventoriesManager& inventoriesManager, GameplayManager& gameplayManager)
{
    _uiManager = &uiManager;
    _gachaManager = &gachaManager;
    _eventsManager = &eventsManager;
    _inventoriesManager = &inventoriesManager;
    _gameplayManager = &gameplayManager;
}

void GachaController::OnEnable()
{
    _eventsManager->Subscribe<LevelUpEvent>(this, &GachaController::OnLevelUpHandler);
    _eventsManager->Subscribe<OpenGachaRequestEvent>(this, &GachaController::OnGachaOpenRequestHandler);
}

void GachaController::OnDisable()
{
    _eventsManager->Unsubscribe<OpenGachaRequestEvent>(this, &GachaController::OnGachaOpenRequestHandler);
    _eventsManager->Unsubscribe<LevelUpEvent>(this, &GachaController::OnLevelUpHandler);
}

Async<> GachaController::OnGachaOpenRequestHandler(OpenGachaRequestEvent request)
{
    // The draw reads the player level after this wait, so a level-up handled later in the same
    // frame still counts.
    co_await NextFrame();
    _uiManager->HideAllUiElement(_gameplayScreen);
    co_await GetGacha(kCardsPerDraw, request.specificRarity, request.isTutorial);
}

Async<> GachaController::GetGacha(int amount, std::shared_ptr<RarityCategory> rarityCategory, bool isTutorial)
{
    // The battle may have ended while the request waited for its frame.
    if (!_gameplayManager->GameplayActive())
        co_return;

    const GachaDraw draw(*_gachaManager);
    GachaInfoList selection = rarityCategory ? draw.ShuffleFullGachaSelection(amount, *rarityCategory)
                                             : draw.ShuffleDefaultSelection(amount, _playerLevel);
    // Sorting has to come before PutFirst, or it could move the tutorial card away from the front
    // again.
    draw.SortOrder(selection);
    if (isTutorial)
        draw.PutFirst(selection, kTutorialCard);

    // Without cards no screen opens, so no EndChoice would follow to bring the HUD back.
    if (selection.empty())
        co_await RestoreHud();
    else
        co_await Offer(std::move(selection), ScreenFor(rarityCategory, isTutorial));
}

Async<> GachaController::Offer(GachaInfoList selection, const Type* screenClass)
{
    // Counted before the wait, so that another choice closing in the meantime does not bring the
    // HUD back under this one.
    ++_openChoices;
    const Ref<UiElement> element = co_await _uiManager->ShowUiElement(kCardsLayer, screenClass);
    // The battle can end while the screen is being shown. The count is taken back here, because
    // this screen has no controller yet through which to report its closing.
    if (!_gameplayManager->GameplayActive()) {
        _uiManager->HideUiElement(element);
        --_openChoices;
        co_return;
    }
    const Ref<IGachaScreen> screen = Cast<IGachaScreen>(element);
    // The controller goes in before the cards, so that a screen can already use it inside
    // Initialize.
    screen->SetGachaController(this);
    screen->Initialize(std::move(selection));
}

const Type* GachaController::ScreenFor(Ref<RarityCategory> rarity, bool isTutorial) const
{
    // The tutorial wins over the rarity: a tutorial request for mystery cards still gets the
    // tutorial screen.
    if (isTutorial)
        return _tutorialGachaScreen;
    return Is<MysteryCategory>(rarity) ? _mimicGachaScreen : _gachaScreen;
}

Async<> GachaController::EndChoice()
{
    // The count drops before the HUD is considered. With two stacked screens, the first closing
    // takes it from 2 to 1 and RestoreHud does nothing; the second takes it to 0.
    --_openChoices;
    return RestoreHud();
}

Async<> GachaController::RestoreHud()
{
    if (_gameplayScreen && _openChoices == 0 && _gameplayManager->GameplayActive())
        co_await _uiManager->ShowUiElement(kHudLayer, _gameplayScreen);
}

void GachaController::ReceiveChosenData(Ref<GachaInfo> gachaInfo)
{
    // Only the id matters, so the config's original serves as well as the battle's copy. A pick
    // that is refused applies nothing.
    if (_gachaManager->TrySelect(gachaInfo->Id()))
        Apply(_gachaManager->GetGachaData(gachaInfo->Id())).Forget();
}

void GachaController::ForceGacha(std::string_view gachaId)
{
    // An unknown id is ignored. For a known one the condition and the amount are not checked, but
    // TrySelect still wants the card in the battle's pool and its price paid.
    if (const std::shared_ptr<GachaInfo> configured = _gachaManager->GetBaseInfo(gachaId))
        ReceiveChosenData(configured);
}

bool GachaController::TryForceGacha(std::string_view gachaId)
{
    const std::shared_ptr<GachaInfo> info = FindGachaInfo(_gachaManager->GetGacha().GachaInfos(), gachaId);
    if (!info || !info->IsAvailable())
        return false;
    ReceiveChosenData(info);
    return true;
}

Async<> GachaController::Apply(Ref<GachaData> card)
{
    // The first branch that fits decides. A card without a unit is a passive, and one that has
    // both a spawn marker and an operation set only spawns.
    const Ref<UnitAttribute> unitId = card->GetAttribute<StaticsTag, UnitAttribute>();
    if (!unitId)
        GrantPassive(*card);
    else if (card->ContainAttribute<StaticsTag, SpawnUnitAttribute>())
        co_await _unitsController->SpawnUnit(unitId->Value());
    else if (const auto upgrade = card->GetAttribute<StaticsTag, OperationSetIdAttribute>())
        _unitsController->ApplyOperationsSet(upgrade->Value(), unitId->Value());

    // The spawn above has been awaited by now, so the list of spawned units is read in its later
    // state.
    ShowUpgradeEffect(*card);
    // The chained card goes through the whole selection again, with its own payment and count, and
    // may name a further card.
    if (const auto chained = card->GetAttribute<StaticsTag, GachaReceiveAttribute>())
        ForceGacha(chained->Value());
}

void GachaController::GrantPassive(const GachaData& card)
{
    // A passive skill becomes an item of the player and ends here, so a card that is also a global
    // passive does not touch the units below.
    if (card.ContainAttribute<StaticsTag, PassiveSkillAttribute>()) {
        _inventoriesManager->AddItem(Constants::Player, card.Id(), 1);
        return;
    }
    // Loops over a copy, so that a change to the list of spawned units during the loop cannot
    // break the iteration.
    for (const Ref<Unit>& unit : std::vector(_unitsController->SpawnedUnits())) {
        if (card.IsGlobalPassiveFor(*unit))
            unit->ApplyOperationsSet(card.GetValueOr<StaticsTag, OperationSetIdAttribute>());
    }
}

void GachaController::ShowUpgradeEffect(const GachaData& card)
{
    const Ref<UpgradeVFXAttribute> effect = card.GetAttribute<StaticsTag, UpgradeVFXAttribute>();
    if (!effect)
        return;
    for (const Ref<Unit>& unit : std::vector(_unitsController->SpawnedUnits())) {
        // A unit in the hand would not answer the marker, and a marker left behind blocks all later ones.
        if (unit->IsActiveAndEnabled() && effect->Includes(*unit))
            unit->AddAttribute<EffectsTag, UpgradedEffectAttribute>();
    }
}

} // namespace game
