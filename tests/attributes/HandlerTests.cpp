/*
 * Instantiates a statue whose handlers watch an attribute bag on its root and pass values on to a
 * label, meshes and materials. Tests change the bag, or switch a handler off and on, and then look
 * at the component that should have received the value. A recording handler shows which additions
 * and removals are heard.
 */
#include "attributes/bag/AttributableSceneInstance.h"
#include "attributes/handlers/ValueHandlers.h"
#include "attributes/values/ContractAttributes.h"
#include "engine/assets/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace game {
namespace {

struct DamageWatcher : AttributeHandlerOf<EffectsTag, DamageAttribute> {
    // Removes the attribute from inside its own notification, which checks that a handler may
    // change the bag while it is being told of a change. The '+' is written first so that the log
    // reads in the order of events.
    void HandleAdded() override
    {
        heard += '+';
        RemoveWatched();
    }

    void HandleRemoved() override { heard += '-'; }

    std::string heard;
};

REGISTER_TYPES(DamageWatcher);

// Bakes to an empty level, which is enough here because the tests compare meshes by identity.
struct BlankMesh : Mesh {
    MeshLevel Bake(float) const override { return {}; }
};

class AttributeHandlers : public EngineTest {
protected:
    AttributeHandlers()
    {
        // "Body" and "Hat" are children that the bag refers to by name. Body has two empty
        // material slots so that _materialIndex 1 is in range.
        GetSystem<Assets>().Files().Add("statue.json", R"({
            "components": {
                "AttributableSceneInstance": {"_attributes": {"StaticsTag": {
                    "NameAttribute": "Knight", "MaterialAttribute": {}, "MeshAttribute": {},
                    "SkinnedMeshRendererAttribute": "Body", "MeshFilterAttribute": "Hat",
                    "AttributableSceneContractAttribute": "statue"}}},
                "DamageWatcher": {"_attributable": "/"},
                "StringAttributeHandler": {"_attributable": "/", "_tag": "StaticsTag", "_text": "Label"},
                "MaterialAttributeHandler": {"_attributable": "/", "_tag": "StaticsTag", "_materialIndex": 1},
                "MeshAttributeHandler": {"_attributable": "/", "_tag": "StaticsTag"},
                "SkinnedMeshAttributeHandler": {"_attributable": "/", "_tag": "StaticsTag"}},
            "children": {
                "Body": {"components": {"MeshFilter": {}, "MeshRenderer": {"_materials": [null, null]}}},
                "Hat": {"components": {"MeshFilter": {}}},
                "Label": {"components": {"RectTransform": {}, "Text": {}}}}})");
        _statue =
            GetSystem<Assets>().Load<Template>("statue")->Instantiate()->GetComponent<AttributableSceneInstance>();
    }

    template <class T>
    Ref<T> Static() const
    {
        return _statue->GetAttribute<StaticsTag, T>();
    }

    Ref<AttributableSceneInstance> _statue;
};

TEST_F(AttributeHandlers, HearOnlyTheirTagAndClassAndOnlyWhileEnabled)
{
    const Ref<DamageWatcher> watcher = _statue->GetComponent<DamageWatcher>();
    // The addition and removal made while the watcher is disabled must leave no trace in its log.
    watcher->SetEnabled(false);
    _statue->AddAttribute<EffectsTag, DamageAttribute>();
    _statue->RemoveAttribute<EffectsTag, DamageAttribute>();
    watcher->SetEnabled(true);
    // One of these three is heard. The first has the wrong tag and the second the wrong class,
    // which leaves TickDamageAttribute as a match for DamageAttribute.
    _statue->AddAttribute<VariablesTag, DamageAttribute>();
    _statue->AddAttribute<EffectsTag, HealthAttribute>();
    _statue->AddAttribute<EffectsTag, TickDamageAttribute>();
    EXPECT_EQ(watcher->heard, "+-");
}

TEST_F(AttributeHandlers, ALabelShowsItsTextFromTheStartAndCatchesUpWhenEnabled)
{
    const Ref<Text> label = _statue->GetComponentInChildren<Text>();
    EXPECT_EQ(label->GetText(), "Knight");
    // The bag already holds a name, and adding another must still reach the label.
    _statue->AddAttribute<StaticsTag, NameAttribute>("Queen");
    EXPECT_EQ(label->GetText(), "Queen");

    _statue->GetComponent<StringAttributeHandler>()->SetEnabled(false);
    // The change is missed while the handler is off, so the label keeps "Queen" until enabling
    // makes the handler read the current value.
    Static<NameAttribute>()->SetValue("King");
    EXPECT_EQ(label->GetText(), "Queen");
    _statue->GetComponent<StringAttributeHandler>()->SetEnabled(true);
    EXPECT_EQ(label->GetText(), "King");
}

TEST_F(AttributeHandlers, MeshesAndMaterialsReachThePartsThatTheBagNames)
{
    const auto mesh = Make<BlankMesh>();
    const auto material = Make<Material>();
    // Both attributes are empty in the template, so what arrives below was passed on after
    // instantiation.
    Static<MeshAttribute>()->SetValue(mesh);
    Static<MaterialAttribute>()->SetValue(material);

    const Ref<MeshRenderer> body = _statue->GetComponentInChildren<MeshRenderer>();
    // Slot 0 stays empty, since the handler writes to its own index alone.
    EXPECT_THAT(body->SharedMaterials(), testing::ElementsAre(nullptr, material));
    EXPECT_EQ(body->SharedMesh(), mesh);
    EXPECT_EQ(Static<MeshFilterAttribute>()->Value()->SharedMesh(), mesh);
}

TEST_F(AttributeHandlers, ACopiedContractAttributeSharesThePoolsContract)
{
    const Ref<AttributableSceneContractAttribute> own = Static<AttributableSceneContractAttribute>();
    EXPECT_TRUE(own->Value()->IsPoolable());
    // Copying the attribute must hand on the same contract object, not a second one.
    EXPECT_EQ(CopyOf(*own)->Value(), own->Value());
}

} // namespace
} // namespace game
