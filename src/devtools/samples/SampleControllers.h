#pragma once

#include "attributes/bag/AttributableSceneInstance.h"
#include "motion/projectiles/Projectile.h"

namespace game {

class AssetsManager;
class FactoriesManager;
class ProjectilesFactory;
class Unit;

/// Where a sample's victim stands, and what is fired at it.
struct VolleySample {
    game::ProjectileContract ProjectileContract;
    Ref<Transform> ProjectilePoint;
    Ref<Transform> DestroyablePoint;
    int ProjectilesCount = 0;
};

struct DestroyableSample : VolleySample {
    static void Describe(TypeBuilder<DestroyableSample>& type);

    std::shared_ptr<AddressableInstantiateContract<SceneObjectInstance>> DestroyableContract;
    Ref<Transform> ShootPoint;
};

struct RagdollSample : VolleySample {
    static void Describe(TypeBuilder<RagdollSample>& type);

    std::shared_ptr<AddressableInstantiateContract<Unit>> UnitContract;
};

/// Sets up its samples, shoots at them and clears them away, over and over. The shots take its attributes.
class SampleController : public AttributableSceneInstance {
public:
    void Construct(FactoriesManager& factoriesManager, AssetsManager& assetsManager);

protected:
    void OnEnable() override;

    virtual void StartVolleys() = 0;
    virtual void RevokeSamples() = 0;

    /// Has it released when the period ends.
    void Track(Ref<SceneObjectInstance> instance) { _spawned.push_back(instance); }
    Async<> Fire(VolleySample sample, std::function<Vector3()> aim);
    void Revoke(const std::shared_ptr<IAssetsContract>& victim, const VolleySample& sample);

    AssetsManager* _assetsManager = nullptr;

private:
    Async<> Cycle();
    void ReleaseSpawned();

    Ref<ProjectilesFactory> _projectilesFactory;
    std::vector<Ref<SceneObjectInstance>> _spawned;
};

/// A shooting gallery of breakable scenery.
class SampleDestroyablesController : public SampleController {
public:
    static void Describe(TypeBuilder<SampleDestroyablesController>& type);

private:
    void StartVolleys() override;
    void RevokeSamples() override;
    Async<> Volley(DestroyableSample sample);

    std::vector<DestroyableSample> _samples;
};

/// A shooting gallery of units.
class SampleRagdollsController : public SampleController {
public:
    static void Describe(TypeBuilder<SampleRagdollsController>& type);

private:
    void StartVolleys() override;
    void RevokeSamples() override;
    Async<> Volley(RagdollSample sample);

    std::vector<RagdollSample> _samples;
};

} // namespace game
