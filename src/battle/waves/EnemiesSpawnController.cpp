/*
 * Runs the selected level's waves in order and fires the win event after the last. Within a wave
 * the spawners work side by side, each sending its groups in turn, and a group's units keep a
 * minimum spacing. SpawnUnit creates a unit and Enlist adds it to the shared list of living units,
 * from which OnUnitDeadHandler removes it. A wave waits for that list to empty. CheckStillRunning
 * links the whole run to the state of the battle through one cancellation token.
 */
#include "battle/waves/EnemiesSpawnController.h"

#include "battle/events/GameEvents.h"
#include "battle/flow/GameplayManager.h"
#include "battle/levels/LevelData.h"
#include "battle/levels/LevelsManager.h"
#include "battle/spawning/UnitsFactory.h"
#include "battle/units/Unit.h"
#include "battle/waves/DirectionArrowInstance.h"
#include "battle/waves/EnemiesHealthMultipliers.h"
#include "battle/waves/EnemiesSpawnPoint.h"
#include "battle/waves/MovementPath.h"
#include "battle/waves/SpawnConfig.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "economy/rewards/RewardAttribute.h"
#include "economy/rewards/Rewards.h"
#include "frame/assets/AssetsManager.h"
#include "frame/data/DataProvider.h"
#include "frame/events/EventsManager.h"
#include "frame/factories/FactoriesManager.h"
#include "presentation/colors/ColorAttributes.h"

namespace game {
namespace {

constexpr int kFirstPriority = 500;
constexpr float kArrowSpacing = 1.15f;
constexpr float kArrowHeight = 0.1f;
constexpr float kArrowInterval = 0.25f;

bool IsAlive(Ref<Unit> unit)
{
    return unit && !unit->IsDead();
}

} // namespace

class EnemiesSpawnControllerProvider : public DataProvider<EnemiesSpawnController> {};

REGISTER_TYPES(EnemiesSpawnController, EnemiesSpawnControllerProvider);

void EnemiesSpawnController::Describe(TypeBuilder<EnemiesSpawnController>& type)
{
    type.Field("_directionArrowInstance", &EnemiesSpawnController::_directionArrowInstance)
        .Field("_enemiesSpawnPoints", &EnemiesSpawnController::_enemiesSpawnPoints)
        .Field("_movementPaths", &EnemiesSpawnController::_movementPaths);
}

void EnemiesSpawnController::Construct(LevelsManager& levelsManager, FactoriesManager& factoriesManager,
                                       EventsManager& eventsManager, AssetsManager& assetsManager,
                                       GameplayManager& gameplayManager,
                                       EnemiesHealthMultipliers& enemiesHealthMultipliers)
{
    _levelsManager = &levelsManager;
    _unitsFactory = factoriesManager.GetFactory<UnitsFactory>();
    _eventsManager = &eventsManager;
    _assetsManager = &assetsManager;
    _gameplayManager = &gameplayManager;
    _enemiesHealthMultipliers = &enemiesHealthMultipliers;
}

Async<> EnemiesSpawnController::StartSpawn()
{
    // The local shared pointer keeps the waves alive across the awaits, which pass raw pointers
    // into them.
    const std::shared_ptr<SpawnConfig> config = _levelsManager->GetSelectedLevelData()->GetSpawnConfig();
    _spawnConfig = config;
    _priority = kFirstPriority;
    _spawnedUnits.clear();
    _cancellationTokenSource.Restart();

    for (const Wave& wave : config->Waves()) {
        if (!CheckStillRunning())
            co_return;
        co_await RunWave(&wave);
    }
    // The last wave can also end because the battle stopped, and that is no win.
    if (CheckStillRunning())
        _eventsManager->Fire<GameWonEvent>();
}

Async<> EnemiesSpawnController::RunWave(const Wave* wave)
{
    AnnounceWave(*wave);
    std::vector<Async<>> spawners;
    // The spawners are gathered first and awaited together, so a slow one does not hold up the
    // others.
    for (const SpawnerData& spawner : wave->SpawnersData())
        spawners.push_back(SpawnFromSpawner(&spawner, wave));
    if (!CheckStillRunning())
        co_return;

    co_await WhenAll(spawners);
    // The spawners finish once their units are out, which can be long before those units are dead.
    co_await WaitUntil([this] { return _spawnedUnits.empty(); });
    if (wave->PostSpawnDelay() > 0)
        co_await Delay(wave->PostSpawnDelay(), _cancellationTokenSource.Token()).SuppressCancellation();
}

void EnemiesSpawnController::AnnounceWave(const Wave& wave)
{
    _eventsManager->Fire<WaveStartedEvent>();
    if (wave.BossWave())
        _eventsManager->Fire<BossCommingEvent>();
    // Both figures come from the plan, not from what has appeared: with 12 planned, 5 spawned and
    // 3 dead, 9 are left.
    _totalEnemies = _enemiesLeft = wave.EnemyCount();
    _eventsManager->Fire(WaveProgressChangedEvent{_totalEnemies, _enemiesLeft});
}

Async<> EnemiesSpawnController::SpawnFromSpawner(const SpawnerData* spawner, const Wave* wave)
{
    for (const UnitsSpawnData& data : spawner->SpawnData()) {
        // A cancelled delay returns without throwing, so the check below can end the spawner
        // quietly.
        if (data.PreSpawnDelay() > 0)
            co_await Delay(data.PreSpawnDelay(), _cancellationTokenSource.Token()).SuppressCancellation();
        if (!CheckStillRunning())
            co_return;
        co_await SpawnGroup({*wave, data, spawner->SpawnerId()});
    }
}

Async<> EnemiesSpawnController::SpawnGroup(Group group)
{
    const float spacing = group.data.SpawnInterval();
    const Vector3 origin = SpawnPoint(group.spawnerId)->Position();
    // Points from the second path point back through the spawn point. With the origin at x = 0 and
    // that point at x = 4, it is -1 along x.
    const Vector3 backwards = Normalized(origin - PathPoint(group.spawnerId, 1));
    if (group.data.UnitCount() > 0)
        ShowMotionDirection(group.spawnerId).Forget();

    Ref<Unit> last;
    for (int i = 0; i < group.data.UnitCount(); ++i) {
        // Holds the next unit until the previous one is a full spacing from the spawn point. A
        // dead unit no longer blocks the way.
        while (IsAlive(last) && Distance(last->GetTransform()->Position(), origin) < spacing && CheckStillRunning())
            co_await NextFrame();
        if (!CheckStillRunning())
            co_return;

        const Ref<Unit> unit = co_await SpawnUnit(group);
        if (!unit)
            co_return;
        // The previous unit may have walked on during the await, so the new one is placed relative
        // to it: at spacing 1.5, with the other 1.8 along a straight path, it starts at 0.3. The
        // last != unit test covers getting the same object back, which would otherwise be moved
        // behind itself.
        if (IsAlive(last) && last != unit)
            unit->GetTransform()->SetPosition(last->GetTransform()->Position() + backwards * spacing);
        last = unit;
        Enlist(unit, group);
    }
}

Async<Ref<Unit>> EnemiesSpawnController::SpawnUnit(Group group)
{
    const Ref<Transform> point = SpawnPoint(group.spawnerId);
    const Ref<Unit> unit =
        co_await _unitsFactory->SpawnUnit(group.data.UnitType(), point->Position(), point->Rotation(), point);
    unit->GetAttribute<VariablesTag, MovementPathAttribute>()->SetValue(Path(group.spawnerId));
    // Null tells SpawnGroup that the run was cancelled during the await, and the unit is not
    // enlisted.
    co_return _cancellationTokenSource.IsCancelled() ? nullptr : unit;
}

void EnemiesSpawnController::Enlist(Ref<Unit> unit, const Group& group)
{
    // The mark is removed in ordinary waves, not merely left off, in case the unit already carries
    // it.
    if (group.wave.BossWave())
        unit->AddAttribute<EffectsTag, BossEffectAttribute>();
    else
        unit->RemoveAttribute<EffectsTag, BossEffectAttribute>();
    // Raised before the death check, so listeners hear of the spawn before the death.
    OnUnitSpawned.Raise(unit);

    // It has been live for a frame already, which is long enough to be killed.
    if (unit->IsDead())
        return OnUnitDeadHandler(unit);

    unit->OnDead.Subscribe(this, &EnemiesSpawnController::OnUnitDeadHandler);
    // Priorities fall through the whole run, across waves: 500, 499, 498 and so on.
    unit->GetValueOr<ParametersTag, AttackerAttribute>()->SetPriority(_priority--);
    _enemiesHealthMultipliers->ApplyAll(unit, "Wave Modifier",
                                        group.wave.HealthModifier() * group.data.HealthModifier());
    Dress(*unit, group.data);
    // The unit is listed before its spawner finishes, so RunWave cannot find the list empty too
    // early.
    _spawnedUnits.push_back(unit);
}

void EnemiesSpawnController::Dress(Unit& unit, const UnitsSpawnData& data) const
{
    if (const Ref<ColorKeyAttribute> key = unit.GetAttribute<VariablesTag, ColorKeyAttribute>()) {
        const ColorChannel channel = data.GetColorChannel();
        // Any channel other than Color1 takes the second colour.
        key->SetValue(channel == ColorChannel::Color1 ? _spawnConfig->Color1() : _spawnConfig->Color2());
        unit.GetAttribute<VariablesTag, ColorChannelAttribute>()->SetValue(channel);
    }
    if (const Ref<RewardAttribute> reward = unit.GetAttribute<VariablesTag, RewardAttribute>())
        reward->SetValue(data.Reward());
}

Async<> EnemiesSpawnController::ShowMotionDirection(int spawnerId)
{
    const Vector3 start = PathPoint(spawnerId, 0);
    const Vector3 leg = PathPoint(spawnerId, 1) - start;
    const Vector3 ahead = Normalized(leg);
    // The cast rounds down, which keeps the last arrow within the leg: length 5 gives 4 gaps and
    // five arrows, the last at 4.6. A leg shorter than the spacing still gets one arrow.
    const int gaps = static_cast<int>(Length(leg) / kArrowSpacing);

    for (int i = 0; i <= gaps; ++i) {
        _assetsManager->EnqueueContract(_directionArrowInstance);
        const auto arrow = co_await _assetsManager->GetAsset<DirectionArrowInstance>(_directionArrowInstance);
        const Vector3 position = start + ahead * (kArrowSpacing * static_cast<float>(i)) + kUp * kArrowHeight;
        arrow->GetTransform()->SetPositionAndRotation(position, LookRotation(ahead));
        arrow->GetGameObject()->SetActive(true);
        // Cancellation is not suppressed here, so it ends the trail with no further arrows.
        co_await Delay(kArrowInterval, _cancellationTokenSource.Token());
    }
}

void EnemiesSpawnController::OnUnitDeadHandler(Ref<Unit> unit)
{
    unit->OnDead.Unsubscribe(this, &EnemiesSpawnController::OnUnitDeadHandler);
    OnUnitDie.Raise(unit);
    std::erase(_spawnedUnits, unit);
    // The decrement comes first, so the event carries the count after this death.
    _eventsManager->Fire(WaveProgressChangedEvent{_totalEnemies, --_enemiesLeft});
}

// This is more than a query: the first call after gameplay ends cancels the token, which also cuts
// short delays pending in other spawners. The answer then stays false until StartSpawn restarts
// the token.
bool EnemiesSpawnController::CheckStillRunning()
{
    if (!_gameplayManager->GameplayActive())
        _cancellationTokenSource.Cancel();
    return !_cancellationTokenSource.IsCancelled();
}

Ref<Transform> EnemiesSpawnController::SpawnPoint(int spawnerId) const
{
    // The spawner id is a zero-based index into both the spawn points and the paths, so the two
    // lists must keep the same order. at() throws for an id outside them.
    return _enemiesSpawnPoints.at(static_cast<std::size_t>(spawnerId))->GetTransform();
}

Ref<MovementPath> EnemiesSpawnController::Path(int spawnerId) const
{
    return _movementPaths.at(static_cast<std::size_t>(spawnerId));
}

Vector3 EnemiesSpawnController::PathPoint(int spawnerId, std::size_t index) const
{
    // Callers ask for points 0 and 1, so a path needs at least two.
    return Path(spawnerId)->PathPoints().at(index)->Position();
}

} // namespace game
