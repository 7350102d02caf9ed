/*
 * Runs shooting galleries in a repeating cycle: bring in the victims, fire at them, release
 * everything, revoke the assets and begin again. SampleController keeps the timing and the list of
 * spawned instances; its two subclasses supply the victims and the aim. Whatever a volley spawns
 * must go through Track, because ReleaseSpawned knows only that list.
 */
#include "devtools/samples/SampleControllers.h"

#include "battle/units/Unit.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "frame/assets/AssetsManager.h"
#include "frame/factories/FactoriesManager.h"
#include "motion/projectiles/ProjectilesFactory.h"

namespace game {
namespace {

// The wait between starting the volleys and clearing up. With 0.15 between shots, the pauses of 20
// shots take 3 of these 8, and those of 53 shots nearly fill them.
constexpr float kPeriod = 8;
constexpr float kShotInterval = 0.15f;

// Names the fields of VolleySample once for both sample types, and returns the builder so that
// each can chain its own fields.
template <class Sample>
TypeBuilder<Sample>& DescribeVolley(TypeBuilder<Sample>& type)
{
    return type.Field("ProjectileContract", &Sample::ProjectileContract)
        .Field("ProjectilePoint", &Sample::ProjectilePoint)
        .Field("DestroyablePoint", &Sample::DestroyablePoint)
        .Field("ProjectilesCount", &Sample::ProjectilesCount);
}

} // namespace

REGISTER_TYPES(SampleDestroyablesController, SampleRagdollsController);

void DestroyableSample::Describe(TypeBuilder<DestroyableSample>& type)
{
    DescribeVolley(type)
        .Field("DestroyableContract", &DestroyableSample::DestroyableContract)
        .Field("ShootPoint", &DestroyableSample::ShootPoint);
}

void RagdollSample::Describe(TypeBuilder<RagdollSample>& type)
{
    DescribeVolley(type).Field("UnitContract", &RagdollSample::UnitContract);
}

void SampleController::Construct(FactoriesManager& factoriesManager, AssetsManager& assetsManager)
{
    _projectilesFactory = factoriesManager.GetFactory<ProjectilesFactory>();
    _assetsManager = &assetsManager;
}

void SampleController::OnEnable()
{
    AttributableSceneInstance::OnEnable();
    Cycle().Forget();
}

Async<> SampleController::Cycle()
{
    while (GetGameObject()->IsActiveInHierarchy()) {
        StartVolleys();
        co_await Delay(kPeriod);
        ReleaseSpawned();
        // Gives the released instances a frame to get back to their pool before their contracts
        // are revoked.
        co_await NextFrame();
        RevokeSamples();
        // Keeps the next round's requests out of the frame in which the contracts were revoked.
        co_await NextFrame();
    }
}

/// Revoking a contract destroys only the instances that are back in their pool.
void SampleController::ReleaseSpawned()
{
    // The list is emptied before the loop, so the loop walks its own copy and the next round
    // starts with nothing tracked. Instances that are gone or already inactive are skipped.
    for (const Ref<SceneObjectInstance>& instance : std::exchange(_spawned, {})) {
        if (instance && instance->GetGameObject()->IsActiveSelf())
            instance->Release();
    }
}

// The parameters are taken by value because the coroutine goes on after its caller's loop has
// moved on. The aim is asked anew for each shot, so a moving aim is followed.
Async<> SampleController::Fire(VolleySample sample, std::function<Vector3()> aim)
{
    for (int shot = 0; shot < sample.ProjectilesCount; ++shot) {
        Track(co_await _projectilesFactory->SpawnProjectile(sample.ProjectileContract, this,
                                                            sample.ProjectilePoint->Position(), aim(), kIdentity));
        // The pause follows each spawn, the last one too, so 5 shots take at least 0.75.
        co_await Delay(kShotInterval);
    }
}

void SampleController::Revoke(const std::shared_ptr<IAssetsContract>& victim, const VolleySample& sample)
{
    _assetsManager->RevokeAsset(victim);
    // A sample with a ProjectilesCount of 0 never spawns a projectile, so it can do without this
    // contract.
    if (sample.ProjectileContract)
        _assetsManager->RevokeAsset(sample.ProjectileContract);
}

void SampleDestroyablesController::Describe(TypeBuilder<SampleDestroyablesController>& type)
{
    type.Field("_samples", &SampleDestroyablesController::_samples);
}

void SampleDestroyablesController::StartVolleys()
{
    // The volleys are not awaited, so all samples are shot at side by side.
    for (const DestroyableSample& sample : _samples)
        Volley(sample).Forget();
}

void SampleDestroyablesController::RevokeSamples()
{
    for (const DestroyableSample& sample : _samples)
        Revoke(sample.DestroyableContract, sample);
}

Async<> SampleDestroyablesController::Volley(DestroyableSample sample)
{
    const auto scenery =
        co_await _assetsManager->GetAsset<SceneObjectInstance>(sample.DestroyableContract, GetTransform());
    Track(scenery);
    scenery->GetTransform()->SetPosition(sample.DestroyablePoint->Position());
    // Captures the point and not its position, so shots follow a ShootPoint that moves during the
    // volley.
    co_await Fire(sample, [point = sample.ShootPoint] { return point->Position(); });
}

void SampleRagdollsController::Describe(TypeBuilder<SampleRagdollsController>& type)
{
    type.Field("_samples", &SampleRagdollsController::_samples);
}

void SampleRagdollsController::StartVolleys()
{
    for (const RagdollSample& sample : _samples)
        Volley(sample).Forget();
}

void SampleRagdollsController::RevokeSamples()
{
    for (const RagdollSample& sample : _samples)
        Revoke(sample.UnitContract, sample);
}

Async<> SampleRagdollsController::Volley(RagdollSample sample)
{
    const auto unit = co_await _assetsManager->GetAsset<Unit>(sample.UnitContract, GetTransform());
    Track(unit);
    unit->GetTransform()->SetPosition(sample.DestroyablePoint->Position());
    unit->GetTransform()->SetRotation(sample.DestroyablePoint->Rotation());
    // Read after the unit has been placed, and only once: later shots still go to this spot when
    // the unit falls or moves away.
    const Vector3 center = unit->GetValueOr<ParametersTag, AttackerAttribute>()->CenterPosition();
    co_await Fire(sample, [center] { return center; });
}

} // namespace game
