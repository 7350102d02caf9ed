/*
 * Wraps a blueprint and builds a new hierarchy from it for each copy. A copy is built in the
 * staging scene, made inactive, moved to its parent or the active scene, injected, and only then
 * activated if the settings say so. Queries about the root read the blueprint's JSON, while
 * Prototype() builds one object on first use and keeps it until the template is destroyed.
 */
#include "engine/assets/Template.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Blueprint.h"
#include "engine/assets/HierarchyBuilder.h"
#include "engine/core/ContentError.h"
#include "engine/scene/Scenes.h"

namespace engine {

Template::Template(Blueprint blueprint) : _blueprint(std::make_unique<Blueprint>(std::move(blueprint))) {}

Template::~Template()
{
    if (_prototype)
        Destroy(_prototype);
}

bool Template::IsActive() const
{
    // Without "active" in the settings the copies are active.
    const Json* active = _blueprint->settings.Find("active");
    return !active || Reader(*active, ReadContext{}).AsBool();
}

bool Template::HasPart(const Type& wanted) const
{
    // The prototype would know, but it cannot be built while a template that names itself is being read.
    if (TypeOf<GameObject>().IsA(wanted) || TypeOf<Transform>().IsA(wanted) || _blueprint->settings.Find("model"))
        return true;
    // Past this point there is no model, so the listed components are what the root has besides
    // its transform.
    const Json* components = _blueprint->settings.Find("components");
    return components && std::ranges::any_of(components->items, [&](const Json& component) {
               return ComponentClass(Reader(component, ReadContext{})).IsA(wanted);
           });
}

Ref<GameObject> Template::Instantiate(Ref<Transform> parent) const
{
    const Ref<GameObject> copy = InstantiateInactive(parent);
    copy->SetActive(IsActive());
    return copy;
}

Ref<GameObject> Template::InstantiateInactive(Ref<Transform> parent) const
{
    Scenes& scenes = GetSystem<Scenes>();
    const Ref<GameObject> copy = ReadContent([&] { return BuildObject(*_blueprint, Name(), scenes.Staging()); });
    // Inactive before the move, so that nothing wakes until injection is done.
    copy->SetActive(false);
    if (parent)
        copy->GetTransform()->SetParent(parent, Keep::LocalPose);
    else
        copy->MoveToScene(scenes.Active());
    scenes.Inject(*copy);
    return copy;
}

void Template::Populate(Scene& scene) const
{
    // An error can leave the scene partly filled, for the caller to unload.
    ReadContent([&] { BuildRoots(*_blueprint, scene); });
}

GameObject& Template::Prototype() const
{
    if (!_prototype)
        _prototype = ReadContent([&] { return BuildObject(*_blueprint, Name(), GetSystem<Scenes>().Staging()); });
    return *_prototype;
}

Object* FindPart(GameObject& object, const Type& wanted)
{
    if (object.GetType().IsA(wanted))
        return &object;
    for (const std::unique_ptr<Component>& component : object.Components()) {
        if (component->GetType().IsA(wanted))
            return component.get();
    }
    return nullptr;
}

std::shared_ptr<Template> ReadTemplateOf(const Reader& address, const Type& wanted)
{
    const auto asset = address.As<std::shared_ptr<Template>>();
    // A null asset passes unchecked and is returned as null, which leaves the field empty.
    if (asset && !asset->HasPart(wanted))
        address.Fail(fmt::format("\"{}\" has no {} on its root", asset->Address(), wanted.Name()));
    return asset;
}

} // namespace engine
