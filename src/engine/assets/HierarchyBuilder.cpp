/*
 * Turns a blueprint into live objects in two passes over a tree of BuiltObject nodes.
 * CreateContents() and CreateChildren() call each other down the hierarchy, creating objects and
 * components and noting which JSON belongs to which component. Fill() then walks the finished tree
 * and reads the fields. The nodes point into the blueprint, which must stay unchanged until then.
 * BuildObject() destroys its object after an error, while BuildRoots() leaves the scene to its
 * caller.
 */
#include "engine/assets/HierarchyBuilder.h"

#include "engine/assets/Assembly.h"
#include "engine/assets/Blueprint.h"
#include "engine/assets/BuiltObject.h"
#include "engine/scene/Scene.h"
#include "engine/serial/Codec.h"

namespace engine {
namespace {

constexpr ReadContext kContent;

std::vector<Reader> WrittenComponents(const Blueprint& blueprint)
{
    const std::optional<Reader> components = Reader(blueprint.settings, kContent).Find("components");
    return components ? components->Members() : std::vector<Reader>();
}

const Type& ClassOf(const Reader& component)
{
    const Type& type = ComponentClass(component);
    // Merge() drops a null together with the member it removes, so one that is left removed
    // nothing.
    if (component.IsNull())
        component.Fail(fmt::format("there is no {} to remove", component.Name()));
    if (!type.CanCreate())
        component.Fail(fmt::format("{} is abstract or has no default constructor", type.Name()));
    return type;
}

/// The kind of transform that is listed among the components, or else the parent's.
const Type* TransformClass(const Blueprint& blueprint, const GameObject* parent)
{
    // Chosen before the object exists, because its transform comes with it and
    // FindOrAddComponent() refuses to add another.
    for (const Reader& component : WrittenComponents(blueprint)) {
        if (const Type& type = ClassOf(component); type.IsA(TypeOf<Transform>()))
            return &type;
    }
    return parent ? &parent->GetTransform()->GetType() : nullptr;
}

GameObject* CreateObject(const Blueprint& blueprint, std::string_view name, GameObject* parent, Scene& scene)
{
    const Type* transform = TransformClass(blueprint, parent);
    return parent ? GameObject::Create(std::string(name), parent->GetTransform(), transform).Get()
                  : GameObject::Create(std::string(name), scene, transform).Get();
}

// Adds nodes for the parts a model created, so that the blueprint's children can match them by
// key.
void ListModelParts(BuiltObject& built)
{
    for (const std::unique_ptr<GameObject>& part : built.object->Children()) {
        if (std::ranges::find(built.children, part.get(), &BuiltObject::object) == built.children.end())
            ListModelParts(built.AddChild(part->Name(), part.get()));
    }
}

/// A component that the object already has, such as its transform or one from a model, is filled in, not doubled.
Component* FindOrAddComponent(const BuiltObject& built, const Reader& written)
{
    const Type& type = ClassOf(written);
    for (const std::unique_ptr<Component>& present : built.object->Components()) {
        // A component claimed by an earlier entry does not count: with one present and two entries
        // of its class, the second entry adds another.
        const auto claim =
            std::ranges::find(built.components, present.get(), &BuiltObject::WrittenComponent::component);
        if (present->GetType() == type && claim == built.components.end())
            return present.get();
    }
    if (type.IsA(TypeOf<Transform>()))
        written.Fail("this object has a transform already");
    return built.object->AddComponent(type).Get();
}

void CreateChildren(BuiltObject& built, Scene& scene);

void CreateContents(BuiltObject& built, Scene& scene)
{
    const Reader settings(built.blueprint->settings, kContent);
    settings.AllowOnly({"extends", "name", "active", "layer", "position", "rotation", "scale", "model", "components",
                        "children", "before"});
    // The model comes first, as the entries and children below may refer to components and parts
    // it brings.
    if (const std::optional<Reader> model = settings.Find("model"); model && !model->IsNull()) {
        model->As<std::shared_ptr<Assembly>>()->Build(*built.object);
        ListModelParts(built);
    }
    for (const Reader& written : WrittenComponents(*built.blueprint))
        built.components.push_back({&written.Value(), FindOrAddComponent(built, written)});
    CreateChildren(built, scene);
}

BuiltObject& FindOrCreateChild(BuiltObject& built, const Blueprint& blueprint, Scene& scene)
{
    if (const auto part = std::ranges::find(built.children, blueprint.key, &BuiltObject::key);
        part != built.children.end())
        return *part;
    // A blueprint marked like this may match an existing child but never creates one.
    if (blueprint.isOnlyOnPath)
        blueprint.settings.Fail(fmt::format("unknown child \"{}\"", blueprint.key));
    return built.AddChild(blueprint.key, CreateObject(blueprint, WithoutOrdinal(blueprint.key), built.object, scene));
}

void CreateChildren(BuiltObject& built, Scene& scene)
{
    for (const Blueprint& blueprint : built.blueprint->children) {
        BuiltObject& child = FindOrCreateChild(built, blueprint, scene);
        // A node made from a model part gets its blueprint here; parts without one keep null, and
        // Fill() applies no settings to them.
        child.blueprint = &blueprint;
        CreateContents(child, scene);
    }
}

void ApplySettings(GameObject& object, const Reader& settings)
{
    Transform& transform = *object.GetTransform();
    // Other names, such as "components", are passed over: CreateContents() has handled them and
    // refused unknown ones.
    for (const Reader& setting : settings.Members()) {
        if (setting.Name() == "name") {
            object.SetName(setting.AsText());
        } else if (setting.Name() == "active") {
            object.SetActive(setting.AsBool());
        } else if (setting.Name() == "layer") {
            int layer = 0;
            LayerCodec::Read(setting, layer);
            object.SetLayer(layer);
        } else if (setting.Name() == "position") {
            transform.SetLocalPosition(setting.As<Vector3>());
        } else if (setting.Name() == "rotation") {
            transform.SetLocalRotation(setting.As<Quaternion>());
        } else if (setting.Name() == "scale") {
            transform.SetLocalScale(setting.As<Vector3>());
        }
    }
}

/// The second pass: every object and component exists by now, so references can point anywhere.
void Fill(const BuiltObject& built)
{
    // Layer 0 counts as unset and takes the parent's, which is final because parents are filled
    // first. Under layer 3 a child gets 3, unless its own "layer" replaces that below.
    if (built.parent && built.parent->object && built.object->Layer() == 0)
        built.object->SetLayer(built.parent->object->Layer());
    const ReadContext context{.references = &built};
    // "type" is left out because it chose the class and is not a field.
    for (const BuiltObject::WrittenComponent& written : built.components)
        ReadFields(Reader(*written.fields, context), *written.component, "type");
    // Applied after the components, so these settings win over what the transform's own entry
    // wrote.
    if (built.object && built.blueprint)
        ApplySettings(*built.object, Reader(built.blueprint->settings, kContent));
    for (const BuiltObject& child : built.children)
        Fill(child);
}

} // namespace

const Type& ComponentClass(const Reader& component)
{
    const Type& listed = ReadClassName(component.Key(), TypeOf<Component>());
    // A bare value or null has no "type", so the class it is listed under stands.
    const std::optional<Reader> subclass = component.IsObject() ? component.Find("type") : std::nullopt;
    return subclass ? ReadClassName(*subclass, listed) : listed;
}

Ref<GameObject> BuildObject(const Blueprint& blueprint, const std::string& name, Scene& scene)
{
    BuiltObject root;
    root.blueprint = &blueprint;
    // Outside the try block, since there is nothing to destroy until this returns.
    root.object = CreateObject(blueprint, name, nullptr, scene);
    try {
        CreateContents(root, scene);
        Fill(root);
    } catch (...) {
        Destroy(root.object);
        throw;
    }
    return root.object;
}

void BuildRoots(const Blueprint& blueprint, Scene& scene)
{
    // This root stands for the scene and has no object, so settings such as "position" are
    // refused.
    Reader(blueprint.settings, kContent).AllowOnly({"extends", "children"});
    BuiltObject root;
    root.blueprint = &blueprint;
    CreateChildren(root, scene);
    Fill(root);
}

} // namespace engine
