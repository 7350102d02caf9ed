/*
 * Feeds the asset loader JSON written inside the tests and inspects the objects that come out. The
 * fixture puts a text under an address, loads it as a template and instantiates it; labels and
 * scenes come from the same store of texts, while one test reads a file on disk. Names in the JSON
 * reach the small types below through their registered descriptions. What a Gizmo saw in Awake
 * tells whether references and overrides were in place before it woke.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Assembly.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Template.h"
#include "engine/scene/Scenes.h"
#include "engine/serial/CallbackList.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <fstream>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

struct Recipe : Asset {
    static void Describe(TypeBuilder<Recipe>& type)
    {
        type.Field("cost", &Recipe::cost).Field("steps", &Recipe::steps).Field("next", &Recipe::next);
    }

    int cost = 1;
    std::vector<std::string> steps;
    std::shared_ptr<Recipe> next;
};

// Neither an asset nor a component: it is written inline as a field of a Gizmo. Its reference
// shows that nested values are also pointed at the parts of their own copy.
struct Aim : virtual Object {
    static void Describe(TypeBuilder<Aim>& type) { type.Field("at", &Aim::at); }

    Ref<Transform> at;
};

struct Gizmo : Component {
    static void Describe(TypeBuilder<Gizmo>& type)
    {
        // With the shorthand, a bare number stands for this field, so "Gizmo": 3 reads as a Gizmo
        // with power 3.
        type.Field("power", &Gizmo::power)
            .Shorthand("power")
            .Field("target", &Gizmo::target)
            .Field("other", &Gizmo::other)
            .Field("aim", &Gizmo::aim)
            .Field("recipe", &Gizmo::recipe)
            .Field("spawns", &Gizmo::spawns)
            .Field("onUse", &Gizmo::onUse)
            .Method("Charge", &Gizmo::Charge);
    }

    void Charge(int amount) { power += amount; }
    // Reads the other Gizmo's power at the moment of waking, which gives the right number only if
    // the reference and the other's fields were filled in before.
    void Awake() override { otherPowerOnWaking = other ? other->power : 0; }

    int power = 1;
    // Stays at -1 until Awake has run; 0 means that it ran without another Gizmo to look at.
    int otherPowerOnWaking = -1;
    Ref<GameObject> target;
    Ref<Gizmo> other;
    std::shared_ptr<Aim> aim;
    std::shared_ptr<Recipe> recipe;
    TemplateOf<Gizmo> spawns;
    CallbackList onUse;
};

// A figure built by code rather than JSON, which a template can take as its model.
struct StickFigure : Assembly {
    void Build(GameObject& root) const override
    {
        const Ref<GameObject> torso = GameObject::Create("Torso", root.GetTransform());
        // The power differs from the default of 1, so a test can tell that this very component was
        // kept and not made anew.
        GameObject::Create("Arm", torso->GetTransform())->AddComponent<Gizmo>()->power = 9;
    }
};

REGISTER_TYPES(Recipe, Aim, Gizmo, StickFigure);

class AssetsTest : public EngineTest {
protected:
    // Adding a text under an address that is taken replaces the earlier one, which the test of
    // mistakes relies on.
    void Add(const std::string& address, std::string text) { _assets.Files().Add(address + ".json", std::move(text)); }

    // Makes a new set of objects on every call, so two copies of one address can be compared with
    // each other.
    Ref<GameObject> Copy(const std::string& address) { return _assets.Load<Template>(address)->Instantiate(); }

    static Ref<Gizmo> GizmoAt(Ref<GameObject> root, std::string_view path)
    {
        return root->GetTransform()->Find(path)->GetComponent<Gizmo>();
    }

    Assets& _assets = GetSystem<Assets>();
};

// A path belongs to the text it is written in. The gun's "/" still means the gun's root once it
// sits inside the tank, while the "/" that the tank writes over Right/Barrel/Tip means the tank's
// root. The extra Tip written under Left does not draw the gun's own "Tip" away from the one under
// Barrel.
TEST_F(AssetsTest, NestedTemplatesReferToTheirOwnParts)
{
    Add("recipe", R"({"type": "Recipe"})");
    Add("gun", R"({"components": {"Gizmo": {"target": "Tip", "aim": {"at": "/Barrel"}, "recipe": "recipe"}},
                   "children": {"Barrel": {"children": {"Tip": {"components": {"Gizmo": {"other": "/"}}}}}}})");
    Add("tank", R"({"components": {"Gizmo": {"other": "Right/Barrel/Tip"}},
                    "children": {"Left": {"extends": "gun", "children": {"Tip": {}}},
                                 "Right": {"extends": "gun"},
                                 "Right/Barrel/Tip": {"components": {"Gizmo": {"power": 5, "other": "/"}}}}})");

    // Two copies are needed: references must lead into the copy they belong to, inline objects
    // such as the aim are made per copy, and assets such as the recipe are shared.
    const Ref<GameObject> first = Copy("tank");
    const Ref<GameObject> tank = Copy("tank");

    EXPECT_EQ(GizmoAt(tank, "Left")->target, GizmoAt(tank, "Left/Barrel/Tip")->GetGameObject());
    EXPECT_EQ(GizmoAt(tank, "Right")->aim->at, tank->GetTransform()->Find("Right/Barrel"));
    EXPECT_EQ(GizmoAt(tank, "Left/Barrel/Tip")->other, GizmoAt(tank, "Left"));
    EXPECT_EQ(GizmoAt(tank, "Right/Barrel/Tip")->other, tank->GetComponent<Gizmo>());
    // The 5 is the tank's override of the tip's power, so overrides and references were both
    // applied before the root's Awake.
    EXPECT_EQ(tank->GetComponent<Gizmo>()->otherPowerOnWaking, 5);
    EXPECT_NE(GizmoAt(tank, "Left")->aim, GizmoAt(first, "Left")->aim);
    EXPECT_EQ(GizmoAt(tank, "Left")->recipe, GizmoAt(first, "Right")->recipe);
}

// Top inherits from toys and changes it: null for power brings back the default of 1, null for a
// component or child removes it, "onUse+" appends to the list where "onUse" would replace it, and
// "before" places C between the two Bs. The suffix in "B#2" tells the keys apart and is no part of
// the object's name.
TEST_F(AssetsTest, OverridesMergeRemoveAppendAndReorder)
{
    Add("toys", R"({"layer": 4, "scale": 2,
        "components": {"Gizmo": {"power": 3, "onUse": [{"target": ":Gizmo#2", "method": "Charge", "argument": 10}]},
                       "Gizmo#2": {"enabled": false}, "Gizmo#3": {}},
        "children": {"A": {}, "B": {}, "B#2": {}},
        "family": {"Top": {"active": false,
            "components": {"Gizmo": {"power": null, "spawns": "#Top",
                                     "onUse+": [{"target": "C", "method": "SetActive", "argument": false}]},
                           "Gizmo#3": null},
            "children": {"A": null, "C": {"before": "B#2"}}}}})");

    const Ref<GameObject> top = Copy("toys#Top");
    const std::vector<Ref<Gizmo>> gizmos = top->GetComponents<Gizmo>();
    ASSERT_EQ(gizmos.size(), 2u);
    // Runs the inherited call first written in toys and the one appended by Top: Gizmo#2 goes from
    // power 1 to 1 + 10 = 11, and C is switched off.
    gizmos[0]->onUse.Invoke();

    EXPECT_EQ(gizmos[0]->power, 1);
    // Top is inactive, so Awake has not run, although its callbacks could be invoked.
    EXPECT_EQ(gizmos[0]->otherPowerOnWaking, -1);
    EXPECT_EQ(gizmos[0]->spawns.Prototype()->ObjectName(), "Top");
    EXPECT_EQ(gizmos[1]->power, 11);
    EXPECT_FALSE(gizmos[1]->IsEnabled());
    EXPECT_EQ(top->GetTransform()->LocalScale(), Vector3(2));
    std::vector<std::string> children;
    for (const auto& child : top->Children())
        children.push_back(fmt::format("{} {} {}", child->Name(), child->Layer(), child->IsActiveSelf()));
    // The children report layer 4, which was written at the root alone.
    EXPECT_THAT(children, ElementsAre("B 4 true", "C 4 false", "B 4 true"));
}

// The two components merge in opposite orders, a bare 3 under an object and an object under a bare
// 3. Both must end with power 3 and disabled, so neither form wipes out the other.
TEST_F(AssetsTest, ABareValueMergesAsTheFieldItStandsFor)
{
    Add("gizmos", R"({"components": {"Gizmo": 3, "Gizmo#2": {"enabled": false}},
                      "family": {"Changed": {"components": {"Gizmo": {"enabled": false}, "Gizmo#2": 3}}}})");

    const std::vector<Ref<Gizmo>> gizmos = Copy("gizmos#Changed")->GetComponents<Gizmo>();

    ASSERT_EQ(gizmos.size(), 2u);
    for (const Ref<Gizmo>& gizmo : gizmos)
        EXPECT_TRUE(gizmo->power == 3 && !gizmo->IsEnabled());
}

// The JSON names parts that exist only because the model's code built them: "Arm" is found by
// name, and "Torso/Arm" reaches into the figure to extend it.
TEST_F(AssetsTest, TemplatesBuildOnTheirModelsParts)
{
    Add("figure", R"({"type": "StickFigure"})");
    Add("hero", R"({"model": "figure", "components": {"Gizmo": {"other": "Arm"}},
                    "children": {"Torso/Arm": {"components": {"Gizmo": {"target": "Sword"}},
                                               "children": {"Sword": {}}}}})");

    const Ref<Gizmo> arm = Copy("hero")->GetComponent<Gizmo>()->other;
    // Still the 9 set in Build, so the written target was merged into the existing component.
    EXPECT_EQ(arm->power, 9);
    EXPECT_EQ(arm->target->Path(), "hero/Torso/Arm/Sword");
}

// The faulty text is loaded through outer, which extends it, so the message has to name the file
// that holds the mistake and not the one asked for. The pair also makes the ring in which a child
// of faulty extends outer again.
TEST_F(AssetsTest, MistakesAreReportedWithFileAndLine)
{
    Add("empty", "{}");
    Add("recipe", R"({"type": "Recipe"})");
    Add("outer", R"({"children": {"Inner": {"extends": "faulty"}}})");
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Gizmo": {"powr": 2}})", "unknown field \"powr\" of Gizmo"},
        {R"("components": {"Gizmoo": {}})", "unknown class \"Gizmoo\""},
        {R"("components": {"Recipe": {}})", "Recipe does not fit"},
        {R"("components": {"Gizmo": null})", "there is no Gizmo to remove"},
        {R"("components": {"Gizmo": {"target": "Nowhere"}})", "unknown object \"Nowhere\""},
        {R"("components": {"Gizmo": {"other": "A"}}, "children": {"A": {}})", "there is no Gizmo at \"A\""},
        {R"("components": {"Gizmo": {"target": "X"}}, "children": {"A": {}, "B": {}, "A/X": {}, "B/X": {}})",
         "2 objects are called \"X\""},
        {R"("components": {"Gizmo": {"recipe": "recipes"}})", "unknown asset \"recipes\""},
        {R"("components": {"Gizmo": {"recipe": "empty"}})", "\"empty\" is a Template"},
        {R"("components": {"Gizmo": {"spawns": "empty"}})", "\"empty\" has no Gizmo"},
        {R"("components": {"Gizmo": {"onUse": [{"target": ".", "method": "Go"}]}})", "unknown method \"Go\""},
        {R"("children": {"Bdy/Head": {}})", "unknown child \"Bdy\""},
        {R"("children": {"A": {"extends": "outer"}})", "\"outer\" ends up extending itself"},
        {R"("children": {"A": {}, "A": {}})", "\"A\" is written twice"},
        {R"("positon": [0, 0, 0])", "unknown key \"positon\""},
        {R"("active": 1)", "expected true or false"},
        {R"("layer": 1 2)", "syntax error"},
    };
    for (const auto& [line, message] : cases) {
        Add("faulty", "{ // the mistake is on line 3\n\n" + line + "\n}");
        // Lets go of the previous attempt, so that outer is built again from the text just added.
        _assets.Release("outer");
        EXPECT_THAT([&] { Copy("outer"); }, ThrowsMessage<Error>(HasSubstr("faulty.json:3: " + message)));
    }
    // Loads that failed halfway must not leave objects behind in the staging scene.
    EXPECT_TRUE(GetSystem<Scenes>().Staging().Roots().empty());
}

TEST_F(AssetsTest, FamiliesExtendAndRingsOfAssetsDoNotLeak)
{
    Add("labels", R"({"Soups": ["soups"]})");
    // This text cannot be parsed and has no label, so loading the label must succeed without being
    // stopped by it.
    Add("unreadable", "{");
    Add("soups", R"({"type": "Recipe", "cost": 2, "steps": ["boil"], "family": {
        "Leek": {"cost": 3, "next": "#Pea"},
        "_Base": {"extends": "#Leek", "steps+": ["stir"]},
        "Pea": {"extends": "#_Base", "next": "#Leek"}}})");

    // Gives Leek and Pea; the family's own root and the member whose name begins with an
    // underscore are left out.
    const std::vector<std::shared_ptr<Recipe>> soups = _assets.LoadLabel<Recipe>("Soups");
    ASSERT_EQ(soups.size(), 2u);
    EXPECT_EQ(soups[1]->Name(), "Pea");
    // The cost of 3 comes down from Leek through _Base, past the 2 of the root; the steps take
    // "boil" from the root and "stir" from _Base.
    EXPECT_EQ(soups[1]->cost, 3);
    EXPECT_THAT(soups[1]->steps, ElementsAre("boil", "stir"));
    // The two hold each other through shared pointers, a ring that reference counting alone would
    // not free.
    EXPECT_EQ(soups[0]->next, soups[1]);
    EXPECT_EQ(soups[1]->next, soups[0]);
}

TEST_F(AssetsTest, LoadsAreSharedAndAnAssetLastsWhileAnyoneHoldsIt)
{
    const TemporaryFolder root;
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before anything reads it.
    std::ofstream(root.Path() / "recipe.json") << R"({"type": "Recipe"})";
    _assets.Files().AddRoot(root.Path());

    AssetReference reference("recipe");
    // A second request for an address joins the operation under way.
    EXPECT_EQ(reference.LoadAsync(), _assets.LoadAsync("recipe"));
    EXPECT_FALSE(reference.Operation().IsDone());
    const Async<> missing = _assets.LoadAsync("missing").Wait();
    RunFrames();
    // The failure is kept in the operation and raised when its result is asked for, not while
    // frames run.
    EXPECT_THROW(missing.Result(), Error);

    std::shared_ptr<Recipe> held = reference.Operation().Result<Recipe>();
    reference.ReleaseAsset();
    // The reference has let go, but the held pointer keeps the recipe alive, so loading again
    // finds the same object.
    EXPECT_EQ(reference.LoadAsync().Result<Recipe>(), held);
    reference.ReleaseAsset();
    // With the reference released as well, this was the last holder.
    held = nullptr;
    EXPECT_FALSE(_assets.IsLoaded("recipe"));
}

TEST_F(AssetsTest, ScenesReplaceOrJoinTheLoadedOnesUnlessTheyAreFaulty)
{
    Add("menu", R"({"children": {"A": {"components": {"Gizmo": {"other": "B"}}},
                                 "B": {"components": {"Gizmo": {"power": 7}}}}})");
    Add("broken", R"({"children": {"A": {"components": {"Gizmo": {"other": "B"}}}}})");
    Scenes& scenes = GetSystem<Scenes>();
    const auto load = [&](AssetReference& scene, LoadSceneMode mode) {
        const LoadHandle handle = scene.LoadScene(mode);
        // Two frames take a load to its end, as the progress of 0, 0.5 and 1 further down shows.
        RunFrames(2);
        return handle;
    };
    AssetReference menu("menu");
    AssetReference broken("broken");

    const Ref<Scene> first = load(menu, LoadSceneMode::Single).LoadedScene();
    // A's neighbour B already had its power of 7 when A woke, even though A comes first.
    EXPECT_EQ(first->Roots().front()->GetComponent<Gizmo>()->otherPowerOnWaking, 7);
    // A Single load that fails must leave the loaded scene alone; that first is still there is
    // checked after the unload below.
    EXPECT_EQ(load(broken, LoadSceneMode::Single).Status(), LoadStatus::Failed);
    load(menu, LoadSceneMode::Additive);
    EXPECT_EQ(scenes.Loaded().size(), 2u);
    // The reference has loaded two scenes by now, and this unloads the later one.
    menu.UnloadScene().Forget();
    EXPECT_THAT(scenes.Loaded(), ElementsAre(first));
    load(menu, LoadSceneMode::Single);
    EXPECT_FALSE(first);
    EXPECT_EQ(scenes.Loaded().size(), 1u);

    // The reference is a temporary that is gone after this line, yet the load goes on through the
    // handle.
    const LoadHandle joining = AssetReference("menu").LoadScene(LoadSceneMode::Additive);
    std::vector<std::pair<float, LoadStatus>> steps;
    // Samples before running each frame, so the first pair is the state before any frame has
    // passed.
    for (int frame = 0; frame < 3; ++frame, RunFrames())
        steps.emplace_back(joining.Progress(), joining.Status());
    EXPECT_THAT(steps, ElementsAre(std::pair(0.0f, LoadStatus::Loading), std::pair(0.5f, LoadStatus::Loading),
                                   std::pair(1.0f, LoadStatus::Succeeded)));
    EXPECT_EQ(scenes.Loaded().size(), 2u);
}

} // namespace
} // namespace engine
