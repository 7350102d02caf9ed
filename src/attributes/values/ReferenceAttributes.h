#pragma once

#include "attributes/values/AbstractValueAttribute.h"
#include "attributes/values/Characteristics.h"
#include "attributes/values/ListedAttribute.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class MeshFilter;
class Renderer;
class Sprite;
class Transform;
} // namespace engine

namespace game {

class SceneObjectInstance;

/// A part of the template that holds the bag. Merging and copying never carry it to another bag.
template <class T>
using OwnPartAttribute = AbstractValueAttribute<Ref<T>, Updates::NeverMerged>;

class TransformAttribute : public OwnPartAttribute<Transform> {};
class MeshFilterAttribute : public OwnPartAttribute<MeshFilter> {};
class RendererAttribute : public OwnPartAttribute<Renderer> {};

/// The renderer of a character's body or garment.
class SkinnedMeshRendererAttribute : public RendererAttribute {
public:
    std::shared_ptr<IAttribute> CopyInstance() const override { return CopyAs<RendererAttribute>(); }
};

class SceneObjectAttribute : public AbstractValueAttribute<Ref<GameObject>, Updates::OnChange> {};
class MeshAttribute : public AbstractValueAttribute<std::shared_ptr<Mesh>, Updates::OnChange> {};
class MaterialAttribute : public AbstractValueAttribute<std::shared_ptr<Material>, Updates::OnChange> {};

/// The icon of an item, card or unit.
class SpriteAttribute : public AbstractValueAttribute<std::shared_ptr<Sprite>> {
public:
    using AbstractValueAttribute::AbstractValueAttribute;

    /// Raises only `OnValueChanged`.
    void SetValue(std::shared_ptr<Sprite> sprite) override;
    void SetInstance(const IAttribute& other) override;
};

/// The picture that the unlock screen shows.
class UnlockSpriteAttribute : public AbstractValueAttribute<std::shared_ptr<Sprite>> {};

/// The pooled visual attached to a dropped item.
class SceneObjectInstanceAttribute : public AbstractValueAttribute<Ref<SceneObjectInstance>> {};

class ListedDurationAttribute : public ListedAttributeOf<DurationAttribute> {};
class ListedSpriteAttribute : public ListedAttributeOf<SpriteAttribute> {};

} // namespace game
