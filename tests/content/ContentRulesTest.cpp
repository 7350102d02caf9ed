// Rules whose breach loads without complaint and then shows only as a turret that never fires or a wave that never
// ends.

#include "attributes/operations/AttributeController.h"
#include "attributes/operations/OperationAttributes.h"
#include "attributes/operations/OperationsController.h"
#include "attributes/values/Characteristics.h"
#include "battle/flow/GameplayBehavioursController.h"
#include "battle/levels/LevelData.h"
#include "battle/levels/LevelsManager.h"
#include "battle/spawning/UnitsFactory.h"
#include "battle/steps/SceneSteps.h"
#include "battle/units/UnitAttributes.h"
#include "battle/units/UnitsManager.h"
#include "battle/waves/EnemiesSpawnController.h"
#include "battle/waves/EnemiesSpawnPoint.h"
#include "battle/waves/MovementPath.h"
#include "battle/waves/SpawnConfig.h"
#include "combat/attack/AttackHandlers.h"
#include "combat/damage/AbstractDamageProvider.h"
#include "combat/damage/IDamageReceiver.h"
#include "combat/damage/ProjectileDamageProviders.h"
#include "combat/health/SpecialDeaths.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "combat/targets/CombatTargetController.h"
#include "economy/gacha/GachaAttributes.h"
#include "economy/gacha/GachaData.h"
#include "economy/gacha/GachaManager.h"
#include "economy/pickups/ItemInstanceSpawnController.h"
#include "economy/pickups/LootFactory.h"
#include "economy/rewards/RewardAttribute.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "frame/factories/FactoriesManager.h"
#include "interface/pointer/Joystick.h"
#include "motion/animation/AnimationsHandlers.h"
#include "motion/animation/AnimatorEventsListener.h"
#include "motion/enemies/SlimeEnemyController.h"
#include "motion/movement/PointMover.h"
#include "motion/movement/SharkPathController.h"
#include "motion/player/PlayerController.h"
#include "motion/projectiles/Projectile.h"
#include "motion/projectiles/deaths/SmoothDeathHandlers.h"
#include "motion/projectiles/impacts/RicochetController.h"
#include "motion/projectiles/movers/ArcMovers.h"
#include "motion/projectiles/movers/ChakramProjectileMovementController.h"
#include "motion/projectiles/movers/ProjectileBallisticMovementController.h"
#include "motion/projectiles/movers/ProjectileDurationMovementController.h"
#include "motion/projectiles/strikes/LightingProjectileController.h"
#include "presentation/audio/AudioData.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/colors/ColorsConfig.h"
#include "presentation/colors/UnitColorController.h"
#include "presentation/effects/VFXHandlers.h"
#include "presentation/hits/VisualizeDamageReceiver.h"
#include "screens/loading/LoadingData.h"
#include "support/game/BattleTest.h"

namespace game {
namespace {

/// What content wrote into a field.
template <class T>
const T& Setting(Object& object, std::string_view name)
{
    // Compares type descriptors by address, so T must be exactly the declared type of the field:
    // asking for a float where an int is stored throws. The untyped cast below relies on this
    // test. The reference points into the object itself and is good only as long as the object is.
    const Field* field = object.GetType().FindField(name);
    if (!field || field->valueType != &TypeOf<T>())
        throw Error("{} has no such field as {}", object.GetType().Name(), name);
    return *static_cast<const T*>(field->AddressIn(object));
}

// Hands out the template's own prototype, not an instance of it, so the checks here read from it
// and leave it unchanged.
GameObject& PrototypeAt(const std::string& address)
{
    return GetSystem<Assets>().Load<Template>(address)->Prototype();
}

/// Gives the check every `T` of every template and scene.
template <class T>
void ForEachShipped(const std::function<void(T&)>& check)
{
    // Goes through the address list once, loading each asset and passing over what is not a
    // template. The trace gives the address and the object, so a failure inside the check names
    // the part at fault.
    Assets& assets = GetSystem<Assets>();
    int count = 0;
    for (const std::string& address : assets.Files().Addresses()) {
        const auto hierarchy = Cast<Template>(assets.Load(address));
        if (!hierarchy)
            continue;
        // Inactive parts are asked for too; a part that is switched off in its template is still
        // bound by the rules.
        for (const Ref<T> part : hierarchy->Prototype().GetComponentsInChildren<T>(Inactive::Include)) {
            SCOPED_TRACE(address + ": " + part->ObjectName());
            check(*part);
            ++count;
        }
    }
    // Without this a rule would pass in silence if no template held a T at all.
    EXPECT_GT(count, 0) << TypeOf<T>().Name();
}

/// How far along the path it lies; nothing if it is off the path.
std::optional<float> DistanceAlong(const MovementPath& path, Vector3 point)
{
    // Adds up the legs walked so far. On each leg it moves from the start by the point's own
    // distance from that start, which lands on the point only if the point lies on the leg. On a
    // leg from (0,0,0) to (10,0,0), the point (4,0,0) is hit and gives walked + 4; for (4,3,0) the
    // move ends at (5,0,0), about 3.2 away, so the next leg is tried.
    float walked = 0;
    // Starting at 1 pairs each point with the one before it. A path of no points or one point has
    // no leg and yields nothing. Where a path crosses itself, the first leg that matches wins.
    for (std::size_t leg = 1; leg < path.PathPoints().size(); ++leg) {
        const Vector3 from = path.PathPoints()[leg - 1]->Position();
        const Vector3 to = path.PathPoints()[leg]->Position();
        const Vector3 nearest = MoveTowards(from, to, Distance(from, point));
        if (Distance(nearest, point) < 0.05f)
            return walked + Distance(from, nearest);
        walked += Distance(from, to);
    }
    return std::nullopt;
}

void ExpectSharksToSurface(const MovementPath& path, const GameObject& scene)
{
    // The scene must hold a SharkPathController. The children of its transform are the points,
    // taken in child order.
    const auto points =
        scene.GetComponentInChildren<SharkPathController>(Inactive::Include)->GetTransform()->Children();
    // An even number of points, none included, would leave the sharks dived at the end of the
    // path.
    EXPECT_EQ(points.size() % 2, 1u) << "sharks would reach the yard dived";
    // The points must lie ever further along the path: 3, 5, 7 passes, while 3, 7, 5 fails at the
    // last. Starting from 0 also refuses a point on the very start of the path, and one that is
    // off the path counts as -1, so it fails as well.
    float previous = 0;
    for (const Ref<Transform> point : points) {
        const float distance = DistanceAlong(path, point->Position()).value_or(-1);
        EXPECT_GT(distance, previous) << "sharks on path " << path.PathId() << " miss " << point->ObjectName();
        previous = distance;
    }
}

// Fixture of the rules below. The level walk is a member because it needs the battle's
// LevelsManager.
class ContentRules : public BattleTest {
protected:
    /// Gives the check each level once, with its number; returns how many there are.
    int ForEachLevel(const std::function<void(int, const LevelData&)>& check)
    {
        // Counts up from 1 until the selector returns level data that was met before, compared by
        // address. If number 14 led back to an earlier level, the checks would run for 1 to 13 and
        // the result would be 13. The walk therefore relies on numbers past the last level
        // repeating earlier data, and it leaves its last number selected in the manager.
        LevelsManager& levels = Get<LevelsManager>();
        std::set<const LevelData*> seen;
        for (int number = 1;; ++number) {
            levels.SelectLevelFromTotalLevel(number);
            const LevelData& level = *levels.GetSelectedLevelData();
            // Inserting before the check keeps the repeated level from being checked a second
            // time.
            if (!seen.insert(&level).second)
                return static_cast<int>(seen.size());
            check(number, level);
        }
    }
};

TEST_F(ContentRules, SkillsAndRageFindTheirHeroesAndCardsNameTheirTiers)
{
    UnitsManager& units = Get<UnitsManager>();
    for (const std::string& hero : units.HeroesIds()) {
        SCOPED_TRACE(hero);
        const Ref<UnitData> data = units.GetUnitData(hero);
        ASSERT_TRUE(data);
        // The second pair of parentheses keeps the macro from splitting its argument at the comma
        // between the template arguments.
        EXPECT_TRUE((data->ContainAttribute<StaticsTag, HeroTypeAttribute>()));
        // The meter is full at 1: a rage comes every ten to twenty attacks, not at the first.
        const float step = data->GetValueOr<CharacteristicsTag, RageStepAttribute>();
        EXPECT_GE(step, 0.05f);
        EXPECT_LE(step, 0.1f);
        // These names are built from the hero's id, so the spelling is part of the rule: a hero
        // "X" needs the unit "Rage X Skill" and the cards "Rage X 2" and "Rage X 3".
        EXPECT_THAT(units.RageUnitsIds(), testing::Contains("Rage " + hero + " Skill"));
        for (const int level : {2, 3})
            EXPECT_TRUE(Get<GachaManager>().GetGachaData(fmt::format("Rage {} {}", hero, level)));
    }
    // The other direction: the loop above cannot notice a rage whose parent key names no hero.
    for (const std::string& rage : units.RageUnitsIds()) {
        const std::string parent = units.GetUnitData(rage)->GetValueOr<StaticsTag, ParentUnitKeyAttribute>();
        EXPECT_THAT(units.HeroesIds(), testing::Contains(parent)) << rage;
    }

    for (const auto& entry : Get<GachaManager>().GetGacha().GachaInfos()) {
        const Ref<GachaData> card = Get<GachaManager>().GetGachaData(entry->Id());
        const Ref<UnitData> unit = units.GetUnitData(card->GetValueOr<StaticsTag, UnitAttribute>());
        // Only cards whose unit names a parent are held to the rules below; cards without a known
        // unit are passed over.
        if (!unit || !unit->ContainAttribute<StaticsTag, ParentUnitKeyAttribute>())
            continue;
        SCOPED_TRACE(entry->Id());
        EXPECT_THAT(units.HeroesIds(), testing::Contains(unit->GetValueOr<StaticsTag, ParentUnitKeyAttribute>()));
        const auto group = card->GetAttribute<StaticsTag, GachaGroupAttribute>();
        ASSERT_TRUE(group);
        // The space before the number matters: with tier 2, "Rage X 2" passes, while "Rage X 12"
        // fails although it ends in a 2.
        EXPECT_TRUE(entry->Id().ends_with(fmt::format(" {}", group->GachaTier())));
    }
}

TEST_F(ContentRules, ProjectilesEndTheirOwnFlights)
{
    // Every projectile is measured against the longest attack distance among the player's units,
    // the worst case, as it does not say here who fires it.
    constexpr float kGravity = 9.81f;
    float longestReach = 0;
    for (const Ref<UnitData>& unit : Get<UnitsManager>().GetPlayerDatas())
        longestReach = std::max(longestReach, unit->GetValueOr<CharacteristicsTag, AttackDistanceAttribute>());

    // Adds up the stages of the longest flight and demands a release time beyond the sum. With a
    // duration of 1, a greatest distance of 20 at speed 10, and a smooth death of 0.5 delay and
    // 0.5 duration, the flight is 1 + 2 + 1 = 4, so a release time of 4 fails and 4.5 passes.
    ForEachShipped<Projectile>([&](Projectile& projectile) {
        const float speed = projectile.GetValueOr<CharacteristicsTag, MovementSpeedAttribute>();
        float flight = projectile.GetValueOr<CharacteristicsTag, DurationAttribute>();
        // A chakram turns back at its target, wherever its greatest distance lies.
        if (projectile.GetComponent<ChakramProjectileMovementController>())
            flight += longestReach / speed;
        else if (const auto mover = projectile.GetComponent<VelocityMover>(); mover && speed > 0)
            flight += Setting<float>(*mover, "_maxDistance") / speed;
        // Not an alternative to the branches above: a timed move is added to whatever they gave.
        if (projectile.GetComponent<TimedMover>())
            flight += projectile.GetValueOr<CharacteristicsTag, MoveDurationAttribute>();
        // On level ground a throw carries at most speed squared over gravity. For a reach of 10
        // the square must be at least 98.1, so a speed of 10 passes and a speed of 9, with 81,
        // fails.
        if (projectile.GetComponent<ProjectileBallisticMovementController>())
            EXPECT_GE(speed * speed, kGravity * longestReach) << "its arc falls short of what its shooter aims at";

        if (const auto death = projectile.GetComponent<ProjectileSmoothDeathHandler>()) {
            const auto provider = projectile.GetComponent<ProjectileDamageProvider>();
            // The provider is dereferenced next, so its absence must stop here. The assertion
            // returns from the lambda only: the other projectiles are still checked.
            ASSERT_TRUE(provider);
            EXPECT_TRUE(Setting<bool>(*provider, "_setParent")) << "smooth deaths play only for the stuck";
            flight += Setting<float>(*death, "_delay") + Setting<float>(*death, "_duration");
            // The saw's death has a further stage of movement, which lengthens the flight.
            if (Is<SawSmoothDeathHandler>(death.Get()))
                flight += Setting<float>(*death, "_moveDuration");
        }
        EXPECT_TRUE(Setting<bool>(projectile, "_autoRelease"));
        EXPECT_GT(Setting<float>(projectile, "_releaseTime"), flight) << "it would be taken back in flight";

        const auto& components = projectile.GetGameObject()->Components();
        // Gives the place of the first component that is of the type or derived from it. When
        // there is none it gives the size of the list, so a ricochet without any damage provider
        // passes the comparison below.
        const auto indexOf = [&components](const Type& type) {
            return std::ranges::find_if(components, [&](const auto& part) { return part->GetType().IsA(type); }) -
                   components.begin();
        };
        // The place in the component list is part of the content here: moving the ricochet behind
        // the damage provider in a template breaks this rule.
        if (projectile.GetComponent<RicochetController>())
            EXPECT_LT(indexOf(TypeOf<RicochetController>()), indexOf(TypeOf<AbstractDamageProvider>()))
                << "the damage provider would not know of the bounce to come";
        if (const auto lightning = projectile.GetComponent<LightingProjectileController>()) {
            const auto& multipliers = Setting<OrderedMap<int, float>>(
                *projectile.GetComponent<LightningDamageProvider>(), "_hitDamageMultiplier");
            // Hops count from 0, so a maximum of 3 needs multipliers for 0, 1 and 2, and a maximum
            // of 0 needs none.
            for (int hop = 0; hop < Setting<int>(*lightning, "_maxRicocheCount"); ++hop)
                EXPECT_TRUE(multipliers.TryGet(hop)) << "hop " << hop;
        }
    });
}

TEST_F(ContentRules, LevelsAndEnemiesHaveTheirColoursAndFadesTheirCurves)
{
    // An unknown scheme key shows up as an exception, which the expectation turns into a failure
    // that names the level.
    ForEachLevel([this](int number, const LevelData& level) {
        const SpawnConfig& waves = *level.GetSpawnConfig();
        for (const std::string& key : {waves.Color1(), waves.Color2()})
            EXPECT_NO_THROW(Get<ColorsConfig>().Scheme(key)) << "level " << number;
    });

    // Both are references set in the template; an empty one fails.
    ForEachShipped<UnitColorController>([](UnitColorController& colors) {
        EXPECT_TRUE(Setting<Ref<VisualizeDamageReceiver>>(colors, "_visualizeDamageReceiver"))
            << "hits keep one colour";
        EXPECT_TRUE(Setting<Ref<SlimeDeathVFXHandler>>(colors, "_slimeDeathVFX")) << "deaths keep one colour";
    });

    using Sounds = OrderedMap<std::string, std::shared_ptr<AudioData>>;
    for (const auto& [key, sound] :
         Setting<Sounds>(*GetSystem<Assets>().Load<AudioConfig>("configs/audio"), "_audioDatas")) {
        SCOPED_TRACE(key);
        // A single sound is checked for its fades, any other kind for its track list. A curve
        // matters here only when its fade time is above 0: a fade-in is judged by its end, at 1, a
        // fade-out by its beginning, at 0.
        if (Is<SingleAudioData>(sound.get())) {
            if (Setting<float>(*sound, "_fadeInTime") > 0)
                EXPECT_GT(Setting<Curve>(*sound, "_fadeInCurve").Evaluate(1), 0) << "it would fade in to silence";
            if (Setting<float>(*sound, "_fadeOutTime") > 0)
                EXPECT_GT(Setting<Curve>(*sound, "_fadeOutCurve").Evaluate(0), 0) << "it would fade out at once";
        } else {
            const auto& keys = Setting<std::vector<std::string>>(*sound, "_keys");
            // The set drops repeats, so "a", "b", "a" gives 2 against 3 and fails.
            EXPECT_EQ(std::set(keys.begin(), keys.end()).size(), keys.size()) << "a playlist names a track twice";
        }
    }
}

TEST_F(ContentRules, UnitTemplatesHoldWhatIsNeededBeforeTheirDataArrives)
{
    using Contracts = OrderedMap<UnitKey, std::shared_ptr<AddressableInstantiateContract<Unit>>>;
    // Each contract leads from a unit id to the template under its pool key, so the template and
    // the unit's data can be compared side by side.
    for (const auto& [id, contract] :
         Setting<Contracts>(*Get<FactoriesManager>().GetFactory<UnitsFactory>(), "_unitContracts")) {
        SCOPED_TRACE(id.value);
        const Ref<Unit> unit = PrototypeAt(contract->PoolKey()).GetComponent<Unit>();
        const Ref<UnitData> data = Get<UnitsManager>().GetUnitData(id.value);
        ASSERT_TRUE(data);
        // The template carries its id itself, and it must agree with the key under which the
        // factory holds it.
        EXPECT_EQ(unit->Id(), id.value);
        // These lists must stand in the template itself; finding them in the unit's data would not
        // do.
        if (Is<HostableUnit>(unit.Get()))
            EXPECT_TRUE((unit->ContainAttribute<VariablesTag, CellsAttribute>()));
        if (Is<DraggableUnit>(unit.Get()))
            EXPECT_TRUE((unit->ContainAttribute<VariablesTag, SkillsListAttribute>()));
        // What the data declares a blocker must be one in the template too, without a collider on
        // the unit's own object and with an attacker whose priority is exactly -1.
        if (data->ContainAttribute<StaticsTag, BlockerTypeAttribute>()) {
            EXPECT_TRUE((unit->ContainAttribute<StaticsTag, BlockerTypeAttribute>()));
            EXPECT_FALSE(unit->GetComponent<Collider>());
            EXPECT_EQ((unit->GetValueOr<ParametersTag, AttackerAttribute>()->Priority()), -1);
        }
        // A chance of 0.25 passes; 25 fails.
        EXPECT_LE((data->GetValueOr<CharacteristicsTag, CritChanceAttribute>()), 1) << "a fraction, not a percentage";

        using Controllers = std::vector<std::shared_ptr<AttributeController>>;
        const Ref<OperationsController> operations = unit->GetValueOr<ParametersTag, OperationsControllerAttribute>();
        // A numeric stat that a controller works on and the template holds must also stand in the
        // data, under the same tag. Otherwise nothing resets it when the unit is used again: a
        // value raised from 5 to 8 in one life would begin the next at 8.
        for (const auto& controller : Setting<Controllers>(*operations, "_attributeControllers")) {
            const IAttribute& stat = *controller->Attribute();
            if (NumberOf(&stat) && unit->ContainAttribute(controller->GetTag(), stat))
                EXPECT_TRUE(data->ContainAttribute(controller->GetTag(), stat))
                    << stat.GetType().Name() << " would keep the value of the last life";
        }
    }
}

TEST_F(ContentRules, VictimsCanBeSeenAndHitAndShootersScan)
{
    ForEachShipped<CombatTarget>([](CombatTarget& body) {
        // A body without a damage receiver is no victim; the return moves on to the next body.
        if (!body.GetDamageReceiver())
            return;
        // The receiver the body refers to must be the one on its own object, and that object must
        // carry exactly one collider: none and two both fail.
        EXPECT_EQ(body.GetComponent<IDamageReceiver>(), body.GetDamageReceiver());
        EXPECT_EQ(body.GetComponents<Collider>().size(), 1u);
        EXPECT_TRUE(body.GetRenderer());
        // The link must close: the attributes that the body points to must name this same body as
        // their attacker.
        EXPECT_EQ((body.GetAttributable()->GetValueOr<ParametersTag, AttackerAttribute>().Get()), &body);
    });
    ForEachShipped<CombatTargetController>([](CombatTargetController& controller) {
        EXPECT_GT(Setting<float>(controller, "_scanRate"), 0);
        // A default-constructed mask is what a field holds when no layer was chosen.
        EXPECT_NE(Setting<LayerMask>(controller, "_detectionMask"), LayerMask());
    });
    ForEachShipped<Joystick>([](Joystick& joystick) {
        EXPECT_GT(Setting<float>(joystick, "_radius"), 0);
        // Only the value at 1 is bound; the shape of the curve before it is free.
        EXPECT_GT(Setting<Curve>(joystick, "_smoothingCurve").Evaluate(1), 0);
    });
}

TEST_F(ContentRules, ProjectilesListNoStatusesAndDamageBeforeTickDamage)
{
    ForEachShipped<Projectile>([](Projectile& projectile) {
        EXPECT_TRUE(projectile.GetAttributes<StatusesTag>().empty());
        // The list includes damage of derived kinds, in the order of the template. Plain damage
        // followed by tick damage passes and the reverse fails; tick damage on its own is allowed.
        const auto damages = projectile.GetAttributes<CharacteristicsTag, DamageAttribute>();
        if (damages.size() > 1)
            EXPECT_FALSE(Is<TickDamageAttribute>(damages.front().get()));
    });
}

TEST_F(ContentRules, EveryWalkerLeavesTheFieldAndEveryAttackEnds)
{
    // A walker goes in two steps: its own hit kills it, and its death releases it. With either
    // switch off it would stay on the field.
    ForEachShipped<SlimeEnemyController>([](SlimeEnemyController& walker) {
        EXPECT_TRUE(Setting<bool>(*walker.GetComponent<UnitAutohitAttackAttributeHandler>(), "_suicide"));
        EXPECT_TRUE(Setting<bool>(*walker.GetComponent<DeathAttributeHandler>(), "_releaseOnDeath"));
        EXPECT_GT(Setting<float>(walker, "_stopDistance"), 0);
    });
    ForEachShipped<MimicDeathAttributeHandler>([](MimicDeathAttributeHandler& death) {
        // The release must come after the hiding has finished: a delay of 1 and a hiding of 0.5
        // need more than 1.5.
        EXPECT_GT(Setting<float>(death, "_releaseTime"),
                  Setting<float>(death, "_delayDuration") + Setting<float>(death, "_hideDuration"));
    });
    ForEachShipped<AttackAnimationsHandler>([](AttackAnimationsHandler& handler) {
        // Plays the attack on a bare object that borrows only the handler's animator controller,
        // so the template's own animator is not advanced.
        const Ref<GameObject> stage = GameObject::Create("Stage");
        std::vector<std::string> heard;
        stage->AddComponent<AnimatorEventsListener>()->OnEventReceived.Subscribe(
            stage, [&heard](const std::string& text) { heard.push_back(text); });
        const Ref<Animator> animator = stage->AddComponent<Animator>();
        animator->SetController(Setting<Ref<Animator>>(handler, "_animator")->Controller());
        animator->SetTrigger(AttackAnimationsHandler::AttackParam);
        // Thirty steps of 0.1 make three seconds; an attack that announces its end later than that
        // fails.
        for (int step = 0; step < 30; ++step)
            animator->Advance(0.1f);
        // The awaited text is read from the handler, so renaming the event in the clip or in the
        // handler alone is noticed.
        EXPECT_THAT(heard, testing::Contains(Setting<std::string>(handler, "_attackEndParam")));
        Destroy(stage);
    });
}

TEST_F(ContentRules, FieldsHaveWalkablePaths)
{
    ForEachShipped<MovementPath>([](MovementPath& path) {
        // Two points make the shortest path that has a leg to walk.
        EXPECT_GE(path.PathPoints().size(), 2u);
        for (const Ref<Transform> point : path.PathPoints())
            EXPECT_FALSE(IsZero(point->Position())) << "the origin means that no point is set";
    });
    ForEachShipped<EnemiesSpawnController>([](EnemiesSpawnController& spawner) {
        const auto& starts = Setting<std::vector<Ref<EnemiesSpawnPoint>>>(spawner, "_enemiesSpawnPoints");
        // Starts and paths belong together by index. The loop reads both lists with one index, so
        // unequal sizes must end the check first.
        ASSERT_EQ(starts.size(), spawner.MovementPaths().size());
        for (std::size_t id = 0; id < starts.size(); ++id)
            EXPECT_LT(Distance(starts[id]->GetTransform()->Position(),
                               spawner.MovementPaths()[id]->PathPoints().front()->Position()),
                      1);
    });
}

TEST_F(ContentRules, WavesSendKnownEnemiesDownPathsOnWhichTheyCanBeKilled)
{
    // For each level, takes the scene that its loading data names first and follows each group of
    // each wave to its path and its enemy.
    const int count = ForEachLevel([this](int number, const LevelData& level) {
        SCOPED_TRACE(fmt::format("level {}", number));
        const GameObject& scene =
            PrototypeAt(level.GetLoadingData()->GetLoadingParameters().front().GetAssetReference().Address());
        const auto& paths = scene.GetComponentInChildren<EnemiesSpawnController>(Inactive::Include)->MovementPaths();
        for (const Wave& wave : level.GetSpawnConfig()->Waves()) {
            for (const SpawnerData& spawner : wave.SpawnersData()) {
                for (const UnitsSpawnData& group : spawner.SpawnData()) {
                    // The spawner's id is an index into the scene's paths. An id without a path
                    // makes at throw, which ends the test as a failure.
                    const Ref<MovementPath> path = paths.at(static_cast<std::size_t>(spawner.SpawnerId()));
                    const Ref<UnitData> enemy = Get<UnitsManager>().GetUnitData(group.UnitType());
                    // Leaves the check of this level only; the walk goes on with the next one.
                    ASSERT_TRUE(enemy) << group.UnitType();
                    // An enemy with this attribute dives, so the path of its group must also meet
                    // the surfacing rule in this very scene.
                    if (enemy->ContainAttribute<CharacteristicsTag, UnderMovementSpeedAttribute>())
                        ExpectSharksToSurface(*path, scene);
                }
            }
        }
    });
    // Guards the walk itself: if the selector kept returning one level, the checks would run once
    // and pass, but the count would be 1.
    EXPECT_GT(count, 12);
}

TEST_F(ContentRules, BattlesStartBeforeTheirWavesAndCoinsAndBlockersPayAndVanish)
{
    ForEachShipped<GameplayBehavioursController>([](GameplayBehavioursController& flow) {
        using Steps = std::vector<std::shared_ptr<IGameplayBehaviour>>;
        const Steps& steps = Setting<Steps>(flow, "_startGameplayBehaviour");
        // Gives the place of the first step of type T, or the number of steps when there is none.
        // The empty argument exists only to carry T into the lambda.
        const auto first = [&steps]<class T>(std::type_identity<T>) {
            return std::ranges::find_if(steps, [](const auto& step) { return Is<T>(step.get()); }) - steps.begin();
        };
        const auto spawner = first(std::type_identity<StartSpawnEnemiesBehaviour>());
        // A flow without a spawning step is not bound. If it spawns but lacks the start step, that
        // step's place equals the size of the list, which is not below the spawner's, so the rule
        // fails.
        if (spawner < std::ssize(steps))
            EXPECT_LT(first(std::type_identity<StartGameplayBehaviour>()), spawner)
                << "a spawner that starts first sends no wave";
    });

    using DropContract = std::shared_ptr<AddressableInstantiateContract<ItemInstance>>;
    const GameObject& coin = PrototypeAt(
        Setting<DropContract>(*Get<FactoriesManager>().GetFactory<LootFactory>(), "_collectableItemInstanceContract")
            ->PoolKey());
    EXPECT_TRUE(coin.GetComponent<ItemInstanceSpawnController>()) << "a drop that is never credited";
    EXPECT_TRUE((coin.GetComponent<ItemInstance>()->ContainAttribute<VariablesTag, RewardAttribute>()));

    ForEachShipped<BlockerDeathAttributeHandler>([](BlockerDeathAttributeHandler& death) {
        const auto& hidden = Setting<std::vector<Ref<GameObject>>>(death, "_objectsToDisable");
        // Unlike the walks above, this one does not ask for inactive bodies.
        for (const Ref<CombatTarget> body : death.GetGameObject()->GetComponentsInChildren<CombatTarget>()) {
            // A renderer counts as hidden if it or any ancestor is on the list: with "Model"
            // listed, a renderer on its child "Mesh" is found one step up. The climb ends when
            // there is no parent left.
            const auto isHidden = [&hidden](Ref<Transform> part) {
                for (; part; part = part->Parent()) {
                    if (std::ranges::count(hidden, part->GetGameObject()) > 0)
                        return true;
                }
                return false;
            };
            EXPECT_TRUE(isHidden(body->GetRenderer()->GetTransform())) << "a broken blocker that stays in view";
        }
    });
}

TEST_F(ContentRules, TurningSpeedsAreDegreesForWalkersAndRatesForTheCharacter)
{
    // A rate read as degrees barely turns a walker; degrees read as a rate snap the character round.
    const auto turningOf = [this](Unit& unit) {
        // Speeds in the unit's data take precedence over those in the template: with 180 in the
        // data and 5 in the template, 180 is judged. A unit without data, or whose data lacks the
        // speed, is judged by its template.
        const Ref<UnitData> data = Get<UnitsManager>().GetUnitData(unit.Id());
        const Ref<IAttributable> bag = data && data->ContainAttribute<CharacteristicsTag, RotationSpeedAttribute>()
                                           ? Ref<IAttributable>(data)
                                           : Ref<IAttributable>(&unit);
        return bag->GetValueOr<CharacteristicsTag, RotationSpeedAttribute>();
    };
    ForEachShipped<PointMover>(
        [&](PointMover& walker) { EXPECT_GE(turningOf(*walker.GetComponent<Unit>()), 90) << "degrees a second"; });
    ForEachShipped<PlayerController>([&](PlayerController& character) {
        EXPECT_LE(turningOf(*character.GetComponent<Unit>()), 30) << "shares of a turn a second";
    });
}

} // namespace
} // namespace game
