/*
 * Films the enemies of one wave as they walk, die and strike. Parade replaces the waves with its
 * own, loads an empty field and waits until eight units are out, so a test starts with the whole
 * line-up on the path. Film then alternates waiting and shooting, and the tests act on the enemies
 * before or between those calls.
 */
#include "battle/waves/EnemiesSpawnController.h"
#include "combat/damage/IDamageReceiver.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "support/game/BattleTest.h"

namespace game {
namespace {

/// One of each enemy, strung out along the meadow's path.
class Parade : public BattleGame {
public:
    Parade() : BattleGame({}, {.screenSize = {720, 1280}})
    {
        ReplaceWaves(R"([{ "_bossWave": true, "_healthModifier": 20, "_spawnersData": [[
            { "_unitType": "Slime" },
            { "_unitType": "Runner", "_preSpawnDelay": 1, "_colorChannel": "Color2" },
            { "_unitType": "Bomber", "_preSpawnDelay": 2 },
            { "_unitType": "Mimic", "_preSpawnDelay": 2 },
            { "_unitType": "Shark", "_preSpawnDelay": 5, "_colorChannel": "Color2" },
            { "_unitType": "Brute", "_preSpawnDelay": 1 },
            { "_unitType": "Mini Boss", "_preSpawnDelay": 7, "_colorChannel": "Color2" },
            { "_unitType": "Boss", "_preSpawnDelay": 6 } ]] }])");
        LoadEmptyField();
        StartWaves();
        // The delays above add up to 24, which leaves room under the limit of 40.
        RunUntil([this] { return Enemies().size() == 8; }, "the boss", 40);
    }

    // A copy, so a loop over it does not depend on the controller's list while the enemies in it
    // are being hit.
    std::vector<Ref<Unit>> Enemies() const { return Find<EnemiesSpawnController>()->SpawnedUnits(); }

    void Film(const std::string& name, std::initializer_list<float> pauses)
    {
        // The pauses add up: 0.6, 0.6 and 2.5 give shots 1 to 3 at 0.6, 1.2 and 3.7 seconds.
        int frame = 0;
        for (const float seconds : pauses) {
            RunSeconds(seconds);
            SaveShot(fmt::format("{}_{}", name, ++frame));
        }
    }
};

} // namespace

TEST(Shots, EnemiesWalkAndDie)
{
    Parade parade;
    parade.Film("enemies_walking", {0.6f, 0.6f, 2.5f});
    for (const Ref<Unit> enemy : parade.Enemies()) {
        const auto hit = Make<AttackData>();
        hit->SetDamage(100000);
        enemy->GetValueOr<ParametersTag, DamageReceiverAttribute>()->ReceiveDamage(hit);
    }
    parade.Film("enemies_dying", {0.12f, 0.3f, 0.25f});
}

TEST(Shots, EnemiesStrike)
{
    Parade parade;
    parade.RunSeconds(3.5f);
    for (const Ref<Unit> enemy : parade.Enemies())
        enemy->AddAttribute<EffectsTag, AttackEffectAttribute>();
    parade.Film("enemies_striking", {0.13f, 0.17f, 0.5f});
}

} // namespace game
