/*
 * Brings a managers-only game into a battle and puts units and enemies on its board. Loading a
 * level first selects it in `LevelsManager`, then reads the scene's address from that selection
 * and enters the scene, which is kept in `_scene` for unloading. The spawning, cell and drag
 * helpers look things up in the loaded scene, so they need a level to be entered first.
 */
#include "support/game/BattleTest.h"

#include "attributes/operations/OperationInfo.h"
#include "attributes/values/Characteristics.h"
#include "battle/board/CellsController.h"
#include "battle/levels/LevelData.h"
#include "battle/levels/LevelsManager.h"
#include "battle/spawning/UnitsController.h"
#include "battle/spawning/UnitsFactory.h"
#include "battle/waves/EnemiesSpawnController.h"
#include "battle/waves/MovementPath.h"
#include "combat/effects/GameplayAttributes.h"
#include "frame/Constants.h"
#include "frame/assets/AssetsManager.h"
#include "frame/data/DataManager.h"
#include "frame/factories/FactoriesManager.h"
#include "screens/loading/LoadingData.h"

namespace game {
namespace {

// Extends a level's own scene and overrides only the children named here. SCENE stands for the
// address, which `LoadEmptyField` puts in before the text is registered.
constexpr char kEmptyField[] = R"({ "extends": "SCENE", "children": {
    "Cards": { "components": { "GachaController": { "enabled": false } } },
    "Lessons": { "active": false },
    "Flow": { "active": true, "components": { "GameplayBehavioursController": {
        "_startGameplayBehaviour": ["LoadGachaBehaviour", "StartGameplayBehaviour"],
        "_finalWinGameplayBehaviour": [], "_finalLoseGameplayBehaviour": [] } } } } })";

} // namespace

BattleGame::BattleGame(const SavedGame& saved, DriverSettings settings) : ManagersOnlyGame(saved, std::move(settings))
{}

// Registers an overriding scene under an address of its own, such as test/field3 for level 3, and
// enters that in place of the shipped one. The level has to be selected before `SelectedScene` is
// asked, and the content added before `Enter` loads it.
void BattleGame::LoadEmptyField(int totalLevel)
{
    SelectLevel(totalLevel);
    std::string text = kEmptyField;
    text.replace(text.find("SCENE"), 5, SelectedScene());
    const std::string address = fmt::format("test/field{}", totalLevel);
    AddContent(address + ".json", text);
    Enter(address);
    RunUntil([this] { return std::ranges::all_of(Find<CellsController>()->Cells(), &Cell::IsInitialized); });
    RunFrames(3);
}

void BattleGame::LoadLevel(int totalLevel)
{
    SelectLevel(totalLevel);
    Enter(SelectedScene());
}

void BattleGame::UnloadLevel()
{
    Get<AssetsManager>().RevokeQueuedContracts();
    GetSystem<Scenes>().Unload(_scene);
    RunFrames();
}

// The text is pasted in as the value of `_waves`, so it has to be complete JSON. The restart lets
// the managers start with the replaced config, and a level is loaded after it.
void BattleGame::ReplaceWaves(const std::string& waves)
{
    AddContent("data/waves/base_01.json", R"({ "extends": "data/waves/_biomes#Meadow", "_waves": )" + waves + "}");
    Restart();
}

void BattleGame::StartWaves()
{
    Find<EnemiesSpawnController>()->StartSpawn().Forget();
}

Ref<Unit> BattleGame::SpawnUnit(const std::string& id)
{
    const Ref<Unit> unit = Await(Find<UnitsController>()->SpawnUnit(id));
    RunSeconds(0.4f);
    return unit;
}

Ref<Unit> BattleGame::SpawnUnit(const std::string& id, std::string_view cell)
{
    const Ref<HostableUnit> unit = Cast<HostableUnit>(SpawnUnit(id));
    // The old cells are freed before the new ones are taken. In the other order, a cell shared by
    // both footprints would end up empty although the unit stands on it.
    for (const Ref<Cell>& old : CellsOf(*unit))
        old->ResetUnit();
    const CellList cells = Find<CellsController>()->GetClosestCells(CellAt(cell)->Position(), PatternOf(*unit)).cells;
    for (const Ref<Cell>& target : cells)
        target->SetUnit(unit);
    unit->GetTransform()->SetPosition(CellsController::GetAveragePosition(cells));
    return unit;
}

Ref<Unit> BattleGame::SpawnEnemy(const std::string& id)
{
    const Ref<MovementPath> path = Find<EnemiesSpawnController>()->MovementPaths().front();
    const Ref<Transform> start = path->PathPoints().front();
    const Ref<Unit> enemy =
        Await(Get<FactoriesManager>().GetFactory<UnitsFactory>()->SpawnUnit(id, start->Position(), start->Rotation()));
    enemy->GetAttribute<VariablesTag, MovementPathAttribute>()->SetValue(path);
    return enemy;
}

Ref<Unit> BattleGame::SpawnDummy(Vector3 position, float health, const std::string& id)
{
    const Ref<Unit> enemy = SpawnEnemy(id);
    enemy->ApplyOperationInfo(
        OperationInfo::Constant<MovementSpeedAttribute>("Dummy", OperationType::Multiply, SelectionBehavior::Add, 0));
    const Ref<HealthAttribute> own = enemy->GetAttribute<CharacteristicsTag, HealthAttribute>();
    // The maximum goes first, so the new health is not written against the old limit. Both end
    // equal, and the dummy starts unhurt.
    own->SetMaxValue(health);
    own->SetValue(health);
    enemy->GetTransform()->SetPosition(position);
    return enemy;
}

Ref<Unit> BattleGame::Player() const
{
    return Get<DataManager>().GetData<Unit>(Constants::Player);
}

Ref<Cell> BattleGame::CellAt(std::string_view name) const
{
    return Find<Cell>(fmt::format("Board/{}", name));
}

void BattleGame::DragBetween(std::string_view fromCell, std::string_view toCell)
{
    Press(PixelOf(CellAt(fromCell)->Position()));
    SlideTo(PixelOf(CellAt(toCell)->Position()));
    // Lets the game see the finger on the target cell before it lifts.
    RunFrames();
    Lift();
}

void BattleGame::SelectLevel(int totalLevel)
{
    LevelsManager& levels = Get<LevelsManager>();
    // Level 0 passes through here as level 1, and the tutorial sequence is then selected over it;
    // 3 stays 3.
    levels.SelectLevelFromTotalLevel(std::max(totalLevel, 1));
    if (totalLevel == 0)
        levels.SelectSequence(Constants::TutorialSequence, false);
}

std::string BattleGame::SelectedScene() const
{
    LoadingData& scenes = *Get<LevelsManager>().GetSelectedLevelData()->GetLoadingData();
    return scenes.GetLoadingParameters().front().GetAssetReference().Address();
}

void BattleGame::Enter(const std::string& scene)
{
    if (FindAll("UI Camera").empty())
        LoadInterface();
    _scene = LoadScene(scene);
    GetSystem<Scenes>().SetActive(_scene);
}

} // namespace game
