/*
 * Runs enemy waves on a field and checks spawning, spacing, scaling, targeting and how a battle
 * ends. Most tests put their own waves in place, load the field, start the waves and wait for
 * enemies to enter the controller's list. Win and loss counters record the outcome. Other tests
 * use the real level data, to check its references and the growth of enemy health over the laps of
 * the loop. Enemies are reused from a pool, so several checks concern state left over from an
 * earlier life.
 */
#include "attributes/values/Characteristics.h"
#include "battle/events/GameEvents.h"
#include "battle/levels/LevelData.h"
#include "battle/levels/LevelsManager.h"
#include "battle/spawning/UnitsController.h"
#include "battle/units/UnitsManager.h"
#include "battle/waves/EnemiesSpawnController.h"
#include "battle/waves/SpawnConfig.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "support/game/BattleTest.h"

#include <fstream>

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

constexpr int kLevelCount = 15;

class WavesTest : public BattleTest {
protected:
    // Replaces the waves before the field is loaded, and starts the counters before StartWaves, so
    // no outcome is missed.
    void Begin(const std::string& waves)
    {
        ReplaceWaves(waves);
        LoadEmptyField();
        _won = CountEvents<GameWonEvent>();
        _lost = CountEvents<GameLostEvent>();
    }

    // Returns the controller's own list, not a copy. It changes as enemies arrive and die, so copy
    // it before killing while going through it.
    const std::vector<Ref<Unit>>& Enemies() { return Find<EnemiesSpawnController>()->SpawnedUnits(); }
    static void Kill(Ref<Unit> enemy) { enemy->AddAttribute<EffectsTag, DeathAttribute>(); }

    // The index refers to the enemies listed now, not to all that were spawned. Once a wave is
    // dead, index 0 therefore waits for the first enemy of the next.
    Ref<Unit> AwaitEnemy(std::size_t index = 0)
    {
        RunUntil([&] { return Enemies().size() > index; }, "an enemy");
        return Enemies()[index];
    }

    std::shared_ptr<const int> _won;
    std::shared_ptr<const int> _lost;
};

TEST_F(WavesTest, WavesQueueUpScaleAndFollowEachOtherToTheWin)
{
    Begin(R"([
        {"_bossWave": true, "_healthModifier": 2, "_postSpawnDelay": 3,
         "_spawnersData": [[{"_unitType": "Slime", "_unitCount": 2, "_spawnInterval": 2, "_healthModifier": 3}]]},
        {"_healthModifier": 0.5, "_spawnersData": [[{"_unitType": "Slime"}]]}])");
    std::vector<std::pair<int, int>> progress;
    Get<EventsManager>().Subscribe<WaveProgressChangedEvent>(Player(), [&](const WaveProgressChangedEvent& wave) {
        progress.emplace_back(wave.totalEnemies, wave.enemiesLeft);
    });
    const float base = Get<UnitsManager>().GetUnitData("Slime")->GetValueOr<CharacteristicsTag, HealthAttribute>();
    StartWaves();

    const Ref<Unit> first = AwaitEnemy();
    const Ref<Unit> second = AwaitEnemy(1);
    // The spawn interval of 2 shows up as a distance of 2 along the path.
    EXPECT_NEAR(Distance(first->GetTransform()->Position(), second->GetTransform()->Position()), 2, 1e-3f);
    // The wave's factor of 2 and the group's factor of 3 multiply to 6.
    EXPECT_EQ(StatOf<HealthAttribute>(second), base * 6);
    EXPECT_TRUE((second->ContainAttribute<EffectsTag, BossEffectAttribute>()));
    Kill(first);
    Kill(second);
    // Stops just short of the first wave's delay of 3, so the next enemy must not be there yet.
    RunSeconds(2.9f);
    EXPECT_TRUE(Enemies().empty());

    const Ref<Unit> reused = AwaitEnemy();
    // The second wave must get the first enemy's object back. Its health has to start from the
    // base again, at half, and not from the sixfold value of its earlier life, and the boss mark
    // must be gone.
    ASSERT_EQ(reused, first);
    const Ref<HealthAttribute> health = reused->GetAttribute<CharacteristicsTag, HealthAttribute>();
    EXPECT_EQ(health->Value(), base / 2);
    EXPECT_EQ(health->MaxValue(), base / 2);
    EXPECT_FALSE((reused->ContainAttribute<EffectsTag, BossEffectAttribute>()));
    Kill(reused);
    RunFrames(2);
    EXPECT_EQ(*_won, 1);
    using ::testing::Pair;
    // A wave reports its full count when it starts and one fewer for each death, so the first
    // gives 2, 1, 0 and the second 1, 0.
    EXPECT_THAT(progress, ElementsAre(Pair(2, 2), Pair(2, 1), Pair(2, 0), Pair(1, 1), Pair(1, 0)));
}

TEST_F(WavesTest, EachEnemyWalksItsSpacingBehindTheOneBeforeFromItsFirstFrameInEveryLife)
{
    // The second wave's enemies come from the pool, from graves further down the path.
    Begin(R"([{"_postSpawnDelay": 1,
               "_spawnersData": [[{"_unitType": "Slime", "_unitCount": 3, "_spawnInterval": 2}]]},
              {"_spawnersData": [[{"_unitType": "Slime", "_unitCount": 3, "_spawnInterval": 1.5}]]}])");
    StartWaves();
    std::vector<Ref<Unit>> firstLives;
    // The same spacings as the two waves' spawn intervals, in the same order.
    for (const float spacing : {2.0f, 1.5f}) {
        for (std::size_t behind = 1; behind < 3; ++behind) {
            const Ref<Unit> ahead = AwaitEnemy(behind - 1);
            const Ref<Unit> follower = AwaitEnemy(behind);
            // The first check runs before any further frame, so a follower that starts in the
            // wrong place is caught at once. 60 more frames follow.
            for (int frame = 0; frame <= 60; ++frame, RunFrames()) {
                const float gap = Distance(ahead->GetTransform()->Position(), follower->GetTransform()->Position());
                ASSERT_NEAR(gap, spacing, 1e-3f) << "enemy " << behind << " of a queue, in frame " << frame;
            }
        }
        // A copy, because the deaths below change the controller's list.
        const std::vector<Ref<Unit>> wave = Enemies();
        // The second wave must consist of the first wave's objects, in whatever order the pool
        // hands them out. This proves that the spacing was checked on reused enemies too.
        if (firstLives.empty())
            firstLives = wave;
        else
            EXPECT_THAT(wave, UnorderedElementsAreArray(firstLives));
        for (const Ref<Unit>& enemy : wave)
            Kill(enemy);
    }
}

TEST_F(WavesTest, AnEnemyKilledInItsFirstFrameDoesNotHoldUpTheWave)
{
    Begin(R"([{"_spawnersData": [[{"_unitType": "Slime"}]]}])");
    StartWaves();
    const Ref<GameObject> point = Find("Path 0/Start");
    // The enemy is already a child of the start point before the controller lists it. The
    // assertion after this makes sure that the kill falls into that gap.
    RunUntil([&] { return point->GetComponentInChildren<Unit>() != nullptr; });
    ASSERT_TRUE(Enemies().empty());
    Kill(point->GetComponentInChildren<Unit>());
    RunUntil([&] { return *_won == 1; }, "the win", 1);
}

TEST_F(WavesTest, TheEnemyWithTheLeastPathLeftIsShotFirst)
{
    Begin(R"([{"_spawnersData": [[{"_unitType": "Slime", "_unitCount": 2, "_spawnInterval": 1}]]}])");
    const auto priorityOf = [](Ref<Unit> enemy) {
        return enemy->GetValueOr<ParametersTag, AttackerAttribute>()->Priority();
    };
    StartWaves();
    const Ref<Unit> first = AwaitEnemy();
    const Ref<Unit> second = AwaitEnemy(1);
    // Gives the priorities time to be worked out before they are read.
    RunSeconds(0.2f);
    EXPECT_EQ(priorityOf(first), 10000);
    EXPECT_EQ(priorityOf(second), 9999);

    // Moves the leader back to near the start, behind the second enemy. The order must follow the
    // path that is left and not the order of spawning.
    first->GetTransform()->SetPosition(Find("Path 0/Start")->GetTransform()->Position() + kForward * 5.0f);
    RunSeconds(0.2f);
    EXPECT_GT(priorityOf(second), priorityOf(first));
}

TEST_F(WavesTest, ALossStopsTheSpawningAndRulesOutTheWin)
{
    Begin(R"([{"_spawnersData": [[{"_unitType": "Slime", "_unitCount": 3, "_spawnInterval": 1}]]}])");
    StartWaves();
    const Ref<Unit> only = AwaitEnemy();
    Get<EventsManager>().Fire<GameLostEvent>();
    // Two seconds are enough for at least one more spawn at an interval of 1, so a list of one
    // shows that spawning has stopped.
    RunSeconds(2);
    EXPECT_THAT(Enemies(), ElementsAre(only));
    Kill(only);
    // With the last enemy dead the field is empty, which without the earlier loss would be a win.
    RunSeconds(1);
    EXPECT_EQ(*_won, 0);
}

TEST_F(WavesTest, TurretsWinABattleThatIsLostWithoutThem)
{
    Begin(
        R"([{"_healthModifier": 2, "_spawnersData": [[{"_unitType": "Slime", "_unitCount": 24, "_spawnInterval": 1}]]}])");
    StartWaves();
    // Ends on either outcome, so a wrong one fails in the next check and does not run into the
    // time limit.
    RunUntil([&] { return *_won + *_lost > 0; }, "the end of the battle", 90);
    EXPECT_EQ(*_lost, 1);

    UnloadLevel();
    // The replaced waves still apply, so the turrets face the same enemies. The counters run on as
    // well, which is why the second battle waits for a sum above 1.
    LoadEmptyField();
    std::vector<int> levels;
    Get<EventsManager>().Subscribe<LevelUpEvent>(Player(),
                                                 [&](const LevelUpEvent& up) { levels.push_back(up.playerLevel); });
    for (int i = 0; i < 5; ++i)
        SpawnUnit("Minigun Turret");
    StartWaves();
    RunUntil([&] { return *_won + *_lost > 1; }, "the end of the battle", 90);
    EXPECT_EQ(*_won, 1);
    ASSERT_GE(levels.size(), 2u);
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(levels[i], i + 1);
}

TEST_F(WavesTest, TheLoopsEnemiesGrowWithEveryLap)
{
    float previous = 0;
    // All three are the loop's first level, on laps 1, 2 and 11: the loop starts at 13 and has
    // three levels. The enemy data is the same, so a difference in health comes from the lap.
    for (const int level : {13, 16, 43}) {
        LoadEmptyField(level);
        StartWaves();
        const float health = StatOf<HealthAttribute>(AwaitEnemy());
        EXPECT_GT(health, previous * 1.1f) << level;
        previous = health;
        UnloadLevel();
    }
}

TEST_F(WavesTest, TheLoopsEnemiesGrowUnderWhateverNameTheLevelsGiveIt)
{
    constexpr int kFirstLoopLevel = 13;
    LoadEmptyField(kFirstLoopLevel);
    StartWaves();
    const float health = StatOf<HealthAttribute>(AwaitEnemy());
    UnloadLevel();

    std::ifstream file(std::filesystem::path(MERGEHOLD_CONTENT_DIR) / "configs/levels.json");
    std::string levels{std::istreambuf_iterator<char>(file), {}};
    // The search includes the quotes, six characters in all, so just the complete name is replaced
    // and longer names that contain the word stay. The new name does not contain the old one, so
    // the loop ends.
    for (auto at = levels.find(R"("Loop")"); at != std::string::npos; at = levels.find(R"("Loop")", at))
        levels.replace(at, 6, R"("Endless")");
    AddContent("configs/levels.json", levels);
    // The changed levels are added as content first, so that the restart picks them up.
    Restart();
    LoadEmptyField(kFirstLoopLevel);
    ASSERT_EQ(Get<LevelsManager>().SelectedSequenceId(), "Endless");
    StartWaves();
    // Exactly equal: renaming the loop must not change how its enemies are scaled.
    EXPECT_EQ(StatOf<HealthAttribute>(AwaitEnemy()), health);
}

TEST_F(WavesTest, EveryLevelNamesOnlyRealEnemiesAndPathsAndCanBeLeftMidWave)
{
    for (int level = 0; level <= kLevelCount; ++level) {
        SCOPED_TRACE(level);
        LoadEmptyField(level);
        const int paths = static_cast<int>(Find<EnemiesSpawnController>()->MovementPaths().size());
        for (const Wave& wave : Get<LevelsManager>().GetSelectedLevelData()->GetSpawnConfig()->Waves()) {
            for (const SpawnerData& spawner : wave.SpawnersData()) {
                // The id is an index into the field's paths, so it must be below their number.
                EXPECT_LT(spawner.SpawnerId(), paths);
                for (const UnitsSpawnData& group : spawner.SpawnData()) {
                    EXPECT_TRUE(Get<UnitsManager>().GetUnitData(group.UnitType())) << group.UnitType();
                    // This type may appear on the first path alone.
                    EXPECT_TRUE(group.UnitType() != "Shark" || spawner.SpawnerId() == 0);
                }
            }
        }

        // Each level is left at another moment, with shots and spawns in flight.
        SpawnUnit("Minigun Turret");
        SpawnDummy({0, 0, 3.2f}, 15);
        StartWaves();
        // The moment moves with the square of the level: 1 frame for level 0, 5 for level 3 and
        // 113 for level 15.
        RunFrames(1 + level * level / 2);
        // Started right before the unload and not awaited, so the spawn may finish after the field
        // is gone. Three frames later no unit may exist.
        Find<UnitsController>()->SpawnUnit("Minigun Turret").Forget();
        UnloadLevel();
        RunFrames(3);
        EXPECT_EQ(Find<Unit>(), nullptr);
    }
}

TEST_F(WavesTest, TheCharacterFollowsAJoystickThatArrivesLateAndFiresAtWhatIsNear)
{
    LoadEmptyField();
    // The joystick is created after the field and its character, so the character has to find it
    // later.
    Instantiate("ui/frame/joystick", Find("Layer 1")->GetTransform());
    RunFrames();
    const Vector3 start = Player()->GetTransform()->Position();
    Press({270, 120});
    // A slide straight to the right, so x must change while z stays as it was.
    SlideTo({400, 120});
    RunSeconds(3);
    Lift();
    const Vector3 end = Player()->GetTransform()->Position();
    EXPECT_NEAR(end.z, start.z, 0.01f);
    EXPECT_NEAR(end.x, 4.3f, 0.31f) << "at the edge of the yard";

    // No turret stands on this field, so a loss of health must come from the character.
    const Ref<Unit> dummy = SpawnDummy(end + Vector3(-2, 0, 1), 100);
    RunUntil([&] { return StatOf<HealthAttribute>(dummy) < 100; }, "the character's shot");
}

} // namespace
} // namespace game
