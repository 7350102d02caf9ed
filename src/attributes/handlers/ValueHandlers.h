#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "attributes/values/ReferenceAttributes.h"
#include "attributes/values/ValueAttributes.h"

namespace engine {
class MeshRenderer;
class Text;
} // namespace engine

namespace game {

/// While enabled, follows the value of the first `T` under its tag. It looks for one when it is enabled, and keeps to
/// the one it found.
template <class T>
class ValueAttributeHandler : public AttributeHandler {
public:
    static void Describe(TypeBuilder<ValueAttributeHandler>& type) { type.Field("_tag", &ValueAttributeHandler::_tag); }

protected:
    void OnEnable() override
    {
        AttributeHandler::OnEnable();
        if (Bind(_watched))
            _watched->OnValueChanged.Subscribe(this, &ValueAttributeHandler::OnValueChangedHandler);
    }

    void OnDisable() override
    {
        AttributeHandler::OnDisable();
        if (_watched)
            _watched->OnValueChanged.Unsubscribe(this, &ValueAttributeHandler::OnValueChangedHandler);
    }

    virtual void OnValueChangedHandler(const typename T::ValueType&) {}

    /// Fills an empty field from the bag; false if it stays empty.
    template <class Attribute>
    bool Bind(std::shared_ptr<Attribute>& field) const
    {
        if (!field)
            field = Share(_attributable->GetAttribute<Attribute>(_tag));
        return field != nullptr;
    }

    Tag _tag;
    std::shared_ptr<T> _watched;
};

/// Base for reactions to a whole number.
class IntAttributeHandler : public ValueAttributeHandler<IntAttribute> {
public:
    static void Describe(TypeBuilder<IntAttributeHandler>& type);
};

/// Shows a text attribute in a label.
class StringAttributeHandler : public ValueAttributeHandler<StringAttribute> {
public:
    static void Describe(TypeBuilder<StringAttributeHandler>& type);

protected:
    void OnEnable() override;
    virtual void OnStringAttributeChanged(const std::string& value);

private:
    void OnValueChangedHandler(const std::string& value) override { OnStringAttributeChanged(value); }

    Ref<Text> _text;
};

/// Puts each new material into one slot of a renderer: the bag's, or else the configured one.
class MaterialAttributeHandler : public ValueAttributeHandler<MaterialAttribute> {
public:
    static void Describe(TypeBuilder<MaterialAttributeHandler>& type);

private:
    void OnEnable() override;
    void OnValueChangedHandler(const std::shared_ptr<Material>& material) override;

    int _materialIndex = 0;
    std::shared_ptr<RendererAttribute> _rendererAttribute;
    Ref<Renderer> _renderer;
};

/// Puts each new mesh into a mesh filter: the bag's, or else the configured one.
class MeshAttributeHandler : public ValueAttributeHandler<MeshAttribute> {
public:
    static void Describe(TypeBuilder<MeshAttributeHandler>& type);

private:
    void OnEnable() override;
    void OnValueChangedHandler(const std::shared_ptr<Mesh>& mesh) override;

    std::shared_ptr<MeshFilterAttribute> _meshFilterAttribute;
    Ref<MeshFilter> _meshFilter;
};

/// Puts each new mesh into a character's renderer: the bag's, or else the configured one.
class SkinnedMeshAttributeHandler : public ValueAttributeHandler<MeshAttribute> {
public:
    static void Describe(TypeBuilder<SkinnedMeshAttributeHandler>& type);

private:
    void OnEnable() override;
    void OnValueChangedHandler(const std::shared_ptr<Mesh>& mesh) override;

    std::shared_ptr<SkinnedMeshRendererAttribute> _skinnedMeshRendererAttribute;
    Ref<MeshRenderer> _skinnedMeshRenderer;
};

} // namespace game
