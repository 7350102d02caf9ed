#include "Figures.h"
#include "HeapCount.h"
#include "attributes/values/Characteristics.h"
#include "battle/units/Unit.h"
#include "battle/waves/EnemiesSpawnController.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "frame/factories/FactoriesManager.h"
#include "motion/projectiles/ProjectilesFactory.h"
#include "support/game/BattleTest.h"

#include <unordered_set>

namespace game {
namespace {

constexpr int kLevel = 9; // three paths and no blockers
constexpr int kPaths = 3;
constexpr float kColumnLength = 12; // as far as the board, whose turrets slow the crowd down
constexpr float kEndlessHealth = 1e6f;
constexpr int kProjectiles = 300;
constexpr int kMostShotsPerFrame = 20;
// Long enough for the pools to hold as many of each shot and effect as the hail keeps alive: the measure is of
// the battle at its height, not of the pools filling up.
constexpr int kWarmUpFrames = 300;
constexpr int kTimedFrames = 1200;

constexpr std::pair<const char*, const char*> kBoard[] = {
    {"Mortar Turret", "A3"},    {"Rocket Turret", "D3"},  {"Chainsaw Turret", "A1"}, {"Katana Boy", "B1"},
    {"Kunai Girl", "C1"},       {"Minigun Turret", "D1"}, {"Fireball Turret", "A2"}, {"Cowboy Girl", "B2"},
    {"Lightning Turret", "C2"}, {"Minigun Turret", "D2"}};

/// Each with its share of what that board and the player's character fire, at their first levels.
constexpr std::pair<const char*, int> kShots[] = {{"minigun_bullet", 12}, {"kunai", 3},    {"bullet", 3},
                                                  {"ricochet_bullet", 2}, {"fireball", 2}, {"rocket", 1},
                                                  {"mortar_shell", 1}};

constexpr char kShooter[] = R"({"components": {"Unit": {"_attributes": {
    "CharacteristicsTag": {"DamageAttribute": 10, "RicochetAmountAttribute": {"_value": 2, "_maxValue": 99}},
    "VariablesTag": {"CombatTargetAttribute": {}, "AttackerAttribute": {}}}}}})";

/// Far more than any level asks: an endless crowd walks past a full board, under a hail of extra shots.
class StressBattle : public BattleGame {
public:
    explicit StressBattle(int enemies) : _crowdSize(enemies)
    {
        SetCrowd(enemies);
        LoadEmptyField(kLevel);
        for (const auto& [id, cell] : kBoard)
            SpawnUnit(id, cell);
        const auto health = Player()->GetAttribute<CharacteristicsTag, HealthAttribute>();
        health->SetMaxValue(kEndlessHealth);
        health->SetValue(kEndlessHealth);
        for (const auto& [id, share] : kShots)
            _magazine.insert(_magazine.end(), share, id);
        _shooter = Build(kShooter)->GetComponent<Unit>();
        _waves = Find<EnemiesSpawnController>();
        StartWaves();
        RunUntil([&] { return std::ssize(Enemies()) >= enemies; }, "the crowd to gather", 40);
    }

    const std::vector<Ref<Unit>>& Enemies() const { return _waves->SpawnedUnits(); }

    /// In milliseconds.
    std::vector<double> TimeFrames(int count)
    {
        std::vector<double> times;
        _allocations.clear();
        for (int frame = 0; frame < count; ++frame) {
            const auto flying = std::ranges::count_if(_fired, &Projectile::IsActiveAndEnabled);
            const std::int64_t allocated = HeapAllocations();
            Stopwatch stopwatch;
            for (int shot = 0; shot < std::min<int>(kProjectiles - flying, kMostShotsPerFrame); ++shot)
                Fire().Forget();
            ThinOutTheCrowd();
            RunFrames();
            times.push_back(stopwatch.Lap());
            _allocations.push_back(static_cast<double>(HeapAllocations() - allocated));
        }
        return times;
    }

    /// Those of each frame of the last `TimeFrames`.
    const std::vector<double>& Allocations() const { return _allocations; }

private:
    void SetCrowd(int enemies)
    {
        std::vector<std::string> columns;
        for (int path = 0; path < kPaths; ++path) {
            columns.push_back(fmt::format(R"([{{"_unitType": "Slime", "_unitCount": {}, "_spawnInterval": {}}}])",
                                          enemies * 10, kColumnLength * kPaths / static_cast<float>(enemies)));
        }
        AddContent(fmt::format("data/waves/base_{:02}.json", kLevel),
                   fmt::format(R"({{"extends": "data/waves/_biomes#Frost", "_healthMultiplier": 10000,
                                    "_waves": [{{"_spawnersData": [{}]}}]}})",
                               fmt::join(columns, ",")));
        Restart();
    }

    /// For each that arrives, the foremost dies.
    void ThinOutTheCrowd()
    {
        if (std::ssize(Enemies()) > _crowdSize)
            Enemies().front()->AddAttribute<EffectsTag, DeathAttribute>();
    }

    Async<> Fire()
    {
        const Ref<CombatTarget> target = Enemies()[Random::Index(Enemies().size())]->GetComponent<CombatTarget>();
        const Vector3 start(Random::Range(-2.5f, 2.5f), 0.5f, Random::Range(-3.0f, 1.0f));
        const Vector3 end = target->CenterPosition();
        _shooter->GetAttribute<VariablesTag, CombatTargetAttribute>()->SetValue(target);
        const char* id = _magazine[Random::Index(_magazine.size())];
        const Ref<ProjectilesFactory> factory = Get<FactoriesManager>().GetFactory<ProjectilesFactory>();
        _fired.insert(co_await factory->SpawnProjectile(id, _shooter, start, end, LookRotation(end - start)));
    }

    int _crowdSize;
    Ref<EnemiesSpawnController> _waves;
    Ref<Unit> _shooter;
    std::unordered_set<Ref<Projectile>> _fired; // some are back in their pools
    std::vector<const char*> _magazine;
    std::vector<double> _allocations;
};

struct TimedFrames {
    std::vector<double> times;
    std::vector<double> allocations;
};

TimedFrames TimedFramesWith(int enemies)
{
    StressBattle battle(enemies);
    battle.TimeFrames(kWarmUpFrames);
    std::vector<double> times = battle.TimeFrames(kTimedFrames);
    // One that has just struck at the end of its path may be missing until the next arrives.
    EXPECT_GE(std::ssize(battle.Enemies()), enemies - enemies / 20);
    return {std::move(times), battle.Allocations()};
}

TEST(Bench, Stress)
{
    const TimedFrames frames = TimedFramesWith(200);
    Report("stress_frame_ms", Median(frames.times));
    Report("stress_p99_ms", Percentile(frames.times, 0.99));
    Report("stress_allocations", Median(frames.allocations));
}

TEST(Bench, Growth)
{
    Report("growth_x4", Median(TimedFramesWith(400).times) / Median(TimedFramesWith(100).times));
}

} // namespace
} // namespace game
