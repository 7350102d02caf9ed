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

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unordered_set>

#include <unistd.h>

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
// Under callgrind a frame takes some fifty times as long, so the stress battle counts fewer. The growth counts them
// all: the frames that cost most are a few, far apart.
constexpr int kCountedFrames = 200;
// Set in the process that callgrind runs, to the crowd whose frames it counts.
constexpr char kCountedCrowdVariable[] = "MERGEHOLD_COUNTED_CROWD";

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

    /// Those that callgrind counts, by this name.
    [[gnu::noinline]] void CountedFrames(int count) { TimeFrames(count); }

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

/// The number that follows `key` on a line of its own.
std::optional<double> ReadFigure(const std::filesystem::path& file, std::string_view key)
{
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(key))
            return std::stod(line.substr(key.size()));
    }
    return std::nullopt;
}

/// Runs this program again under callgrind, which counts only the instructions of the counted frames; each costs the
/// same on a busy machine as on a quiet one. In that second process it plays the battle itself, and gives 0.
double InstructionsPerFrame(int enemies, int frames)
{
    if (const char* counted = std::getenv(kCountedCrowdVariable)) {
        if (std::atoi(counted) == enemies) {
            StressBattle battle(enemies);
            battle.TimeFrames(kWarmUpFrames);
            battle.CountedFrames(frames);
        }
        return 0;
    }

    const auto folder = std::filesystem::temp_directory_path() / fmt::format("mergehold-callgrind-{}", getpid());
    std::filesystem::create_directories(folder);
    const auto profile = folder / fmt::format("{}.out", enemies);
    const auto log = folder / fmt::format("{}.log", enemies);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string command = fmt::format(
        "{}={} valgrind --tool=callgrind --collect-atstart=no "
        "--toggle-collect='*StressBattle::CountedFrames*' --callgrind-out-file='{}' '{}' "
        "--gtest_filter='{}.{}' >'{}' 2>&1",
        kCountedCrowdVariable, enemies, profile.string(), std::filesystem::read_symlink("/proc/self/exe").string(),
        test.test_suite_name(), test.name(), log.string());
    const int status = std::system(command.c_str());
    const std::optional<double> total = ReadFigure(profile, "totals:");
    if (status != 0 || !total) {
        ADD_FAILURE() << "callgrind did not count the frames; see " << log;
        return std::nan("");
    }
    std::filesystem::remove_all(folder);
    return *total / frames;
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

TEST(Bench, StressInstructions)
{
    Report("stress_instructions", InstructionsPerFrame(200, kCountedFrames));
}

TEST(Bench, GrowthInstructions)
{
    const double few = InstructionsPerFrame(100, kTimedFrames);
    Report("growth_instructions_x4", InstructionsPerFrame(400, kTimedFrames) / few);
}

} // namespace
} // namespace game
