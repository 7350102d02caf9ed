/*
 * Saves pictures of effects, statuses, projectile trails and the merge burst. The first two tests
 * lay things out on an EffectStage, which has no battle and hands out a new place for each thing,
 * while the last two play a BattleGame because their effects come out of the fighting and merging.
 */
#include "engine/particles/ParticleSystem.h"
#include "frame/factories/FactoriesManager.h"
#include "presentation/colors/ColorsConfig.h"
#include "presentation/effects/VFXFactory.h"
#include "screens/health/PopUpTextController.h"
#include "support/game/BattleTest.h"

namespace game {

namespace {

/// A close look at a lawn, on which things are laid out four to a row.
class EffectStage : public ManagersOnlyGame {
public:
    EffectStage() : ManagersOnlyGame({}, {.screenSize = {720, 960}})
    {
        Build(R"({ "extends": "cameras/field", "components": { "Camera": {
            "_main": true, "_orthographicSize": 9, "_backgroundColor": "#8ed15c" } } })");
    }

    // Every call uses up a place, even if the result is dropped. The sixth call has _placed at 5,
    // which is row 1, column 1, and so x -1.7 and z 3.
    Vector3 NextPlace()
    {
        const auto [row, column] = std::div(_placed++, 4);
        return {-5.1f + 3.4f * static_cast<float>(column), 0, 6.4f - 3.4f * static_cast<float>(row)};
    }

    Ref<Transform> AddSlime()
    {
        const Ref<Transform> slime =
            Build(R"({ "model": "models/enemies/slime", "rotation": [0, 180, 0] })")->GetTransform();
        slime->SetPosition(NextPlace());
        return slime;
    }

private:
    int _placed = 0;
};

} // namespace

TEST(Shots, Effects)
{
    EffectStage stage;
    const Ref<VFXFactory> factory = stage.Get<FactoriesManager>().GetFactory<VFXFactory>();
    std::vector<Async<Ref<VFXInstance>>> spawns;
    for (const char* id : {"Explosion", "Fire Blast", "Blade Blast", "Muzzle Flash", "Hit Sparks", "Lightning Hit",
                           "Slime Hit", "Smoke Poof", "Debris", "Merge Burst", "Dive In", "Boss Landing", "Dive Out"})
        spawns.push_back(factory->SpawnVFX(id, stage.NextPlace()));
    // The effects are requested together and awaited as one, so that all are there before the
    // first picture.
    stage.Await(WhenAll(spawns));
    for (const char* address : {"effects/board#Spawn", "effects/board#Level Up"})
        stage.Instantiate(address)->GetTransform()->SetPosition(stage.NextPlace());
    // One death for each color scheme, so a scheme added to the config takes a further place.
    for (const auto& [key, scheme] : stage.Get<ColorsConfig>().Colors()) {
        const Ref<GameObject> death = stage.Instantiate("effects/deaths#Slime");
        death->GetTransform()->SetPosition(stage.NextPlace());
        death->GetComponent<DeathVFXInstance>()->SetColors(scheme.Death());
    }
    // The steps add up: the pictures fall on frames 3, 10 and 20, while the file names carry the
    // step.
    for (const int frames : {3, 7, 10}) {
        stage.RunFrames(frames);
        stage.SaveShot(fmt::format("effects_{}", frames));
    }
}

TEST(Shots, Statuses)
{
    EffectStage stage;
    // This copy serves only to count the statuses. Below, each slime gets the whole set but plays
    // just the one child that is its turn.
    const int statusCount = stage.Instantiate("effects/statuses")->GetTransform()->ChildCount();
    for (int status = 0; status < statusCount; ++status) {
        const Ref<GameObject> particles = stage.Instantiate("effects/statuses", stage.AddSlime());
        particles->GetTransform()->Child(status)->GetComponent<ParticleSystem>()->Play();
    }
    stage.RunSeconds(1);
    // Off the edge, the text would be cut short.
    stage.NextPlace();
    stage
        .Build(R"({ "components": { "PopUpTextController": {
            "_contract": "effects/floating_text", "_spawnPoint": ".", "_moveY": 1.2, "_objectLifetime": 1 } } })",
               stage.AddSlime())
        ->GetComponent<PopUpTextController>()
        ->ShowText("DOUBLE SKILL!", {0, 1, 1, 1});
    // Short of the text's lifetime of 1, so it is still up when the picture is taken.
    stage.RunSeconds(0.2f);
    stage.SaveShot("statuses");
}

TEST(Shots, TrailsAndSplashes)
{
    for (const int level : {3, 7, 11}) {
        BattleGame game;
        game.LoadEmptyField(level);
        game.StartWaves();
        // The waves get ten seconds before any turret stands, so that there are enemies on the
        // field to fire at.
        game.RunSeconds(10);
        for (const char* turret : {"Fireball Turret", "Mortar Turret", "Lightning Turret", "Minigun Turret"})
            game.SpawnUnit(turret);
        game.RunSeconds(3);
        game.SaveShot(fmt::format("splashes_level_{}", level));
    }
}

TEST(Shots, MergeBurst)
{
    BattleGame game;
    game.LoadEmptyField();
    game.SpawnUnit("Minigun Turret", "D3");
    game.SpawnUnit("Minigun Turret", "B2");
    // Two turrets of the same kind merge when one is dropped on the other; twelve frames later the
    // burst is in view.
    game.DragBetween("D3", "B2");
    game.RunFrames(12);
    game.SaveShot("merge_burst");
}

} // namespace game
