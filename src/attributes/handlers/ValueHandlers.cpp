/*
 * Carries attribute values into visible things: a label, a material slot, a mesh filter or a
 * character's renderer. The base class finds the watched attribute on enabling and subscribes to
 * it, and each change then arrives at the subclass's handler. The targets for materials and meshes
 * may themselves come from attributes in the bag. A change that finds no target is dropped.
 */
#include "attributes/handlers/ValueHandlers.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_TYPES(IntAttributeHandler, StringAttributeHandler, MaterialAttributeHandler, MeshAttributeHandler,
               SkinnedMeshAttributeHandler);

// The inherited `_watched` gets its own content key in each subclass. An attribute given there is
// kept, because `Bind` searches the bag only for an empty field.
void IntAttributeHandler::Describe(TypeBuilder<IntAttributeHandler>& type)
{
    type.Base<ValueAttributeHandler>().Field("_intAttribute", &IntAttributeHandler::_watched);
}

void StringAttributeHandler::Describe(TypeBuilder<StringAttributeHandler>& type)
{
    type.Base<ValueAttributeHandler>()
        .Field("_text", &StringAttributeHandler::_text)
        .Field("_stringAttribute", &StringAttributeHandler::_watched);
}

// The base call comes first because it fills `_watched`. The label is then set from the current
// value, so it need not wait for the first change.
void StringAttributeHandler::OnEnable()
{
    ValueAttributeHandler::OnEnable();
    if (_watched && _text)
        _text->SetText(_watched->Value());
}

void StringAttributeHandler::OnStringAttributeChanged(const std::string& value)
{
    if (_text)
        _text->SetText(value);
}

void MaterialAttributeHandler::Describe(TypeBuilder<MaterialAttributeHandler>& type)
{
    type.Base<ValueAttributeHandler>()
        .Field("_materialIndex", &MaterialAttributeHandler::_materialIndex)
        .Field("_renderer", &MaterialAttributeHandler::_renderer)
        .Field("_materialAttribute", &MaterialAttributeHandler::_watched)
        .Field("_rendererAttribute", &MaterialAttributeHandler::_rendererAttribute);
}

// A renderer attribute, configured or found under the tag, replaces `_renderer`. Its value is read
// once per enabling, so a later change of that attribute is not followed.
void MaterialAttributeHandler::OnEnable()
{
    ValueAttributeHandler::OnEnable();
    if (Bind(_rendererAttribute))
        _renderer = _rendererAttribute->Value();
}

// Works on a copy of the material list and hands the whole list back, so the other slots keep
// their materials. `_materialIndex` counts from 0 and must name an existing slot.
void MaterialAttributeHandler::OnValueChangedHandler(const std::shared_ptr<Material>& material)
{
    if (!_renderer)
        return;
    Renderer::Materials materials = _renderer->SharedMaterials();
    materials.at(static_cast<std::size_t>(_materialIndex)) = material;
    _renderer->SetSharedMaterials(std::move(materials));
}

void MeshAttributeHandler::Describe(TypeBuilder<MeshAttributeHandler>& type)
{
    type.Base<ValueAttributeHandler>()
        .Field("_meshFilter", &MeshAttributeHandler::_meshFilter)
        .Field("_meshAttribute", &MeshAttributeHandler::_watched)
        .Field("_meshFilterAttribute", &MeshAttributeHandler::_meshFilterAttribute);
}

// Calls the base first to subscribe to the mesh, then looks up the filter. If there is no filter
// attribute, the configured `_meshFilter` stays in use.
void MeshAttributeHandler::OnEnable()
{
    ValueAttributeHandler::OnEnable();
    if (Bind(_meshFilterAttribute))
        _meshFilter = _meshFilterAttribute->Value();
}

// A mesh that arrives while no filter is set is not remembered for later.
void MeshAttributeHandler::OnValueChangedHandler(const std::shared_ptr<Mesh>& mesh)
{
    if (_meshFilter)
        _meshFilter->SetSharedMesh(mesh);
}

void SkinnedMeshAttributeHandler::Describe(TypeBuilder<SkinnedMeshAttributeHandler>& type)
{
    type.Base<ValueAttributeHandler>()
        .Field("_skinnedMeshRenderer", &SkinnedMeshAttributeHandler::_skinnedMeshRenderer)
        .Field("_meshAttribute", &SkinnedMeshAttributeHandler::_watched)
        .Field("_skinnedMeshRendererAttribute", &SkinnedMeshAttributeHandler::_skinnedMeshRendererAttribute);
}

// The attribute holds a general renderer, so it is cast to the class that can take a mesh. As with
// the other targets, this happens only on enabling.
void SkinnedMeshAttributeHandler::OnEnable()
{
    ValueAttributeHandler::OnEnable();
    if (Bind(_skinnedMeshRendererAttribute))
        _skinnedMeshRenderer = Cast<MeshRenderer>(_skinnedMeshRendererAttribute->Value());
}

void SkinnedMeshAttributeHandler::OnValueChangedHandler(const std::shared_ptr<Mesh>& mesh)
{
    if (_skinnedMeshRenderer)
        _skinnedMeshRenderer->SetSharedMesh(mesh);
}

} // namespace game
