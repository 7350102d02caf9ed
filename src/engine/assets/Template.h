#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/Codec.h"

#include <memory>

namespace engine {

struct Blueprint;

/// A hierarchy of objects and components to make copies of. Every copy is read afresh from content, so it has plain
/// objects of its own, refers to its own parts and shares assets.
class Template : public Asset {
public:
    explicit Template(Blueprint blueprint);
    ~Template() override;

    /// Whether its copies are meant to be active in themselves.
    bool IsActive() const;
    /// Whether its root has a `wanted`, or is one.
    bool HasPart(const Type& wanted) const;

    /// A copy with the template's pose relative to `parent`, or else in the active scene. It is injected, then wakes.
    Ref<GameObject> Instantiate(Ref<Transform> parent = nullptr) const;
    /// The same, left inactive so that it can be prepared before anything in it wakes.
    Ref<GameObject> InstantiateInactive(Ref<Transform> parent = nullptr) const;

    /// Makes copies of the root's children the roots of a scene that is not awake yet.
    void Populate(Scene& scene) const;

    /// One copy that is never injected and never wakes, to read the template's settings from.
    GameObject& Prototype() const;

private:
    std::unique_ptr<const Blueprint> _blueprint;
    mutable Ref<GameObject> _prototype;
};

/// The object itself if it is a `wanted`, else its first component that is one, else null.
Object* FindPart(GameObject& object, const Type& wanted);

/// A field that names a template whose root has a `T`.
template <class T>
class TemplateOf {
public:
    TemplateOf() = default;
    TemplateOf(std::shared_ptr<Template> asset) : _asset(std::move(asset)) {}

    explicit operator bool() const { return _asset != nullptr; }
    const std::shared_ptr<Template>& Get() const { return _asset; }
    bool operator==(const TemplateOf&) const = default;

    Ref<T> Instantiate(Ref<Transform> parent = nullptr) const { return PartOf(Ref(_asset)->Instantiate(parent)); }
    Ref<T> Prototype() const { return PartOf(&Ref(_asset)->Prototype()); }

    Ref<T> InstantiateInactive(Ref<Transform> parent = nullptr) const
    {
        return PartOf(Ref(_asset)->InstantiateInactive(parent));
    }

private:
    static T* PartOf(Ref<GameObject> root) { return root ? Cast<T>(FindPart(*root, TypeOf<T>())) : nullptr; }

    std::shared_ptr<Template> _asset;
};

/// Reads an address, and checks that the template there has a `wanted` on its root.
std::shared_ptr<Template> ReadTemplateOf(const Reader& address, const Type& wanted);

template <class T>
struct Codec<TemplateOf<T>> {
    static void Read(const Reader& reader, TemplateOf<T>& value) { value = ReadTemplateOf(reader, TypeOf<T>()); }
    static void Write(Writer& writer, const TemplateOf<T>& value) { writer.Write(value.Get()); }
};

inline Ref<GameObject> Instantiate(const std::shared_ptr<Template>& asset, Ref<Transform> parent = nullptr)
{
    return Ref(asset)->Instantiate(parent);
}

template <class T>
Ref<T> Instantiate(const TemplateOf<T>& asset, Ref<Transform> parent = nullptr)
{
    return asset.Instantiate(parent);
}

} // namespace engine
