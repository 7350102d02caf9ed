/*
 * Checks how assets are handed out, pooled, shared and revoked, through a manager resolved from a
 * real scope. The fixture adds small JSON templates, builds the scope from one of them and keeps a
 * contract for a toy, which is the key that tests pass to the manager. A toy logs its injection
 * and enabling and raises an event to go back to its pool, so tests can tell a reused instance
 * from a new one. The pooling tests run once for each of two kinds of contract. Requests are given
 * a few frames to finish, except where a test demands the result at once.
 */
#include "engine/assets/Assets.h"
#include "engine/serial/Serializer.h"
#include "frame/ScriptableNodeObject.h"
#include "frame/assets/AssetsManager.h"
#include "frame/assets/AssetsProviders.h"
#include "frame/startup/GameScope.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;

/// Hands itself back when it is disabled, too, as real pooled objects do.
class PooledToy : public Component, public IAssetInstance {
public:
    void Construct(AssetsManager& assets) { steps += "inject "; }
    Ref<GameObject> AssetObject() const override { return GetGameObject(); }
    void Release() { OnReleased.Raise(*this); }

    // Grows in call order, so one comparison shows both what happened and how often.
    std::string steps;
    // Switched off to let an instance vanish without telling its pool.
    bool releasesOnDisable = true;

private:
    void OnEnable() override { steps += "enable "; }

    // Going back to the pool disables the object, which raises the release a second time from
    // here. The pool has to put up with that.
    void OnDisable() override
    {
        if (releasesOnDisable)
            Release();
    }
};

class ToyRules : public ScriptableNodeObject {};

// Lets the templates below name these types.
REGISTER_TYPES(PooledToy, ToyRules);

class AssetService : public EngineTest {
protected:
    using ToyContract = AddressableInstantiateContract<PooledToy>;

    AssetService()
    {
        // The files have to be in place before the scope is loaded, and the scope built before the
        // manager can be resolved.
        ContentFiles& files = GetSystem<Assets>().Files();
        files.Add("toy.json", R"({"position": [1, 2, 3], "components": {"PooledToy": {}}})");
        files.Add("sleeper.json", R"({"extends": "toy", "active": false})");
        files.Add("rules.json", R"({"type": "ToyRules"})");
        files.Add("scope.json", R"({"components": {"GameScope": {"_servicesInstallers": {
            "AssetsServiceInstaller": ["AddressableInstantiateProvider", "AddressableLoadProvider", "ObjectInstantiateProvider"],
            "AssetsManagerInstaller": {}}}}})");
        const Ref<GameScope> scope =
            GetSystem<Assets>().Load<Template>("scope")->Instantiate()->GetComponent<GameScope>();
        scope->Build();
        _assets = &scope->GetContainer()->Resolve<AssetsManager>();
        _toys = ContractFor<ToyContract>("toy");
    }

    template <class Contract>
    static std::shared_ptr<Contract> ContractFor(std::string_view address)
    {
        // The address is wrapped in quotes to make it a JSON string, so the contract is read the
        // way content would give it.
        return ParseContent<std::shared_ptr<Contract>>(fmt::format("\"{}\"", address));
    }

    template <class T>
    T Finish(const Async<T>& request)
    {
        // Requests may take a few frames, so the result is read after three.
        RunFrames(3);
        return request.Result();
    }

    Ref<PooledToy> Toy(Ref<Transform> parent = nullptr) { return Finish(_assets->GetAsset<PooledToy>(_toys, parent)); }

    Ref<AssetsManager> _assets;
    std::shared_ptr<InstantiateContract> _toys;
};

/// Both kinds of instantiate contract pool alike.
class Pooling : public AssetService, public testing::WithParamInterface<bool> {
protected:
    Pooling()
    {
        if (GetParam())
            _toys = ContractFor<ObjectInstantiateContract<PooledToy>>("toy");
    }
};

INSTANTIATE_TEST_SUITE_P(, Pooling, testing::Bool(),
                         [](const auto& info) { return info.param ? "Direct" : "ByAddress"; });

TEST_P(Pooling, ReusesTheOldestReleasedInstanceWithoutInjectingAgain)
{
    const Ref<PooledToy> a = Toy(), b = Toy();
    b->Release();
    // A second release must not put the toy into the pool twice, or two callers would get the same
    // one.
    b->Release();
    // Disabling a toy releases it as well, so a joins the pool after b.
    a->GetGameObject()->SetActive(false);
    EXPECT_FALSE(b->GetGameObject()->IsActiveSelf());

    const Ref<Transform> shelf = GameObject::Create("Shelf")->GetTransform();
    shelf->SetPosition({10, 0, 0});
    // The result is read without running a frame: a pooled instance is ready at once.
    EXPECT_EQ(_assets->GetAsset<PooledToy>(_toys, shelf).Result(), b);
    // The template's own position is applied again under the new parent: 10 + 1 on x.
    EXPECT_EQ(b->GetTransform()->Position(), Vector3(11, 2, 3));
    EXPECT_EQ(b->steps, "inject enable enable ");
    EXPECT_EQ(Toy(), a);
    EXPECT_EQ(_toys->InstanceCount(), 2);
    // Both toys are in use by now, so this one has to be new.
    EXPECT_NE(Toy(), b);
}

TEST_P(Pooling, ARevokeDestroysPooledInstancesNowAndThoseInUseWhenTheyReturn)
{
    const Ref<PooledToy> a = Toy(), b = Toy(), inUse = Toy();
    a->Release();
    b->Release();
    _assets->EnqueueContract(_toys);
    // Queued twice on purpose. The contract must still be revoked just once.
    _assets->EnqueueContract(_toys);
    _assets->RevokeQueuedContracts();
    EXPECT_FALSE(a || b);

    // The revoke left the toy in use alone, but coming back it is destroyed instead of pooled.
    inUse->Release();
    EXPECT_FALSE(inUse);
    EXPECT_EQ(_toys->InstanceCount(), 0);

    const Ref<PooledToy> next = Toy();
    next->Release();
    // The queue was emptied by the first call, so the contract that is in use again keeps its
    // pool.
    _assets->RevokeQueuedContracts();
    EXPECT_EQ(Toy(), next);
}

TEST_P(Pooling, ProvidersKeepApartThePoolsOfTheContractTheyShare)
{
    const Ref<GameScope> scope = GetSystem<Assets>().Load<Template>("scope")->Instantiate()->GetComponent<GameScope>();
    scope->Build();
    AssetsManager& others = scope->GetContainer()->Resolve<AssetsManager>();

    const Ref<PooledToy> mine = Toy();
    mine->Release();
    // The contract object is the same, but this manager comes from another scope and must not
    // reach into the first one's pool.
    const Ref<PooledToy> theirs = Finish(others.GetAsset<PooledToy>(_toys));
    EXPECT_NE(theirs, mine);
    theirs->Release();
    EXPECT_EQ(Toy(), mine);
    EXPECT_EQ(Finish(others.GetAsset<PooledToy>(_toys)), theirs);
}

TEST_P(Pooling, InstancesDestroyedWithTheirSceneAreNeverHandedOut)
{
    const Ref<GameObject> scenery = GameObject::Create("Scenery");
    const Ref<PooledToy> pooled = Toy(scenery->GetTransform()), survivor = Toy();
    Toy(scenery->GetTransform());
    // Released first, so this toy would be next in line if its destruction went unnoticed.
    pooled->Release();
    Destroy(scenery);
    survivor->Release();

    EXPECT_EQ(Toy(), survivor);
    // Both toys under the scenery have left the count, the pooled one and the one in use.
    EXPECT_EQ(_toys->InstanceCount(), 1);
}

TEST_P(Pooling, GoesOnAfterARevokedInstanceIsLostWithoutReturning)
{
    const Ref<PooledToy> lost = Toy();
    lost->releasesOnDisable = false;
    // The revoke now waits for a toy that will never come back. That must not make the pool
    // destroy the next toy on its release.
    _assets->RevokeAsset(_toys);
    Destroy(lost->GetGameObject());

    const Ref<PooledToy> next = Toy();
    next->Release();
    EXPECT_EQ(Toy(), next);
    EXPECT_EQ(_toys->InstanceCount(), 1);
}

TEST_F(AssetService, AnInactiveTemplateGivesAnInjectedInstanceThatStaysAsleep)
{
    // Injection does not wait for the object to wake, and asking for it does not activate it.
    EXPECT_EQ(Finish(_assets->GetAsset<PooledToy>(ContractFor<ToyContract>("sleeper")))->steps, "inject ");
}

TEST_F(AssetService, RevokingAnUnpooledContractDestroysItsObjectsAndReportsTheLostOnes)
{
    const auto contract = ContractFor<AddressableInstantiateContract<GameObject>>("toy");
    const Ref<GameObject> kept = Finish(_assets->GetAsset<GameObject>(contract));
    // Destroyed behind the manager's back, so the revoke finds one object gone and logs an error
    // for it.
    Destroy(Finish(_assets->GetAsset<GameObject>(contract)));
    ASSERT_TRUE(kept);

    _assets->RevokeAsset(contract);
    EXPECT_FALSE(kept);
    EXPECT_THAT(_log.TakeErrors(), ElementsAre("Asset is Null. Memory leak."));
    // Once its objects are gone the contract lets go of the loaded template too.
    EXPECT_FALSE(contract->GetAssetReference().Operation().IsValid());
}

TEST_F(AssetService, LoadsAreSharedUntilRevoked)
{
    const auto first = ContractFor<AddressableLoadContract<ToyRules>>("rules");
    const auto second = ContractFor<AddressableLoadContract<ToyRules>>("rules");
    const auto request = _assets->GetAsset<ToyRules>(first);
    // The first request is still open when the second contract asks for the same address, and both
    // end up with one object.
    const std::shared_ptr<ToyRules> rules = Finish(_assets->GetAsset<ToyRules>(second));
    ASSERT_TRUE(rules);
    EXPECT_EQ(request.Result(), rules);

    _assets->RevokeAsset(first);
    EXPECT_FALSE(first->AssetObject());
    EXPECT_TRUE(Finish(_assets->GetAsset<ToyRules>(first)));
}

TEST_F(AssetService, APreloadedTemplateSpawnsWithoutWaiting)
{
    EXPECT_TRUE(Finish(_assets->PreloadAsset<GameObject>(_toys)));
    EXPECT_EQ(_toys->InstanceCount(), 0);
    // With the template loaded beforehand the toy is there in the same call, with no frame run.
    EXPECT_TRUE(_assets->GetAsset<PooledToy>(_toys).Result());
}

TEST_F(AssetService, WhatCannotBeServedYieldsNull)
{
    const auto missing = Make<ToyContract>("nowhere");
    EXPECT_FALSE(Finish(_assets->GetAsset<PooledToy>(missing)));
    EXPECT_EQ(_log.TakeErrors().at(0), "Failed to load asset: nowhere");
    // A failed load must not leave a reference counted.
    EXPECT_EQ(missing->ReferencesCount(), 0);

    EXPECT_FALSE(Finish(_assets->GetAsset<ToyRules>(Make<AddressableLoadContract<ToyRules>>("nowhere"))));
    // No provider takes a bare contract, which gives null and no exception. Two providers of the
    // same type, however, are refused when the service is built.
    EXPECT_FALSE(Finish(_assets->GetAsset<PooledToy>(Make<IAssetsContract>())));
    EXPECT_THROW(AssetsService({Make<AddressableLoadProvider>(), Make<AddressableLoadProvider>()}), Error);
}

TEST_F(AssetService, AComponentReferenceGivesTheComponent)
{
    ComponentReference<PooledToy> reference("toy");
    // This is the component of the loaded template itself, which was neither injected nor enabled.
    EXPECT_EQ(Finish(reference.LoadComponent())->steps, "");

    const Ref<PooledToy> toy = reference.InstantiateComponent(kUp, kIdentity);
    EXPECT_TRUE(reference.ValidateAsset(toy->GetGameObject()));
    EXPECT_FALSE(reference.ValidateAsset(GameObject::Create("Empty")));
    reference.ReleaseComponent(toy);
    // A reference has no pool, so releasing destroys the object.
    EXPECT_FALSE(toy);
    EXPECT_TRUE(reference.InstantiateComponent(nullptr, Keep::WorldPose));
}

} // namespace
} // namespace game
