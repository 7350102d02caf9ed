/*
 * Gives shaders the two sides of an encounter: where the wader is goes into the global properties,
 * and how a plant responds goes into that plant's own materials. The object makes its texture in
 * Awake, publishes it in OnEnable and sends its position and radius in each Update. The subject
 * sets up its materials in Awake alone, so later changes to its fields or position do not reach
 * them.
 */
#include "presentation/shading/ShaderInteractions.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace game {
namespace {

constexpr int kFieldSize = 512; // texels
constexpr PropertyId kInteractionPosition = "_InteractionPosition";

} // namespace

REGISTER_TYPES(ShaderInteractionObject, ShaderInteractionSubject);

void ShaderInteractionObject::Describe(TypeBuilder<ShaderInteractionObject>& type)
{
    type.Field("material", &ShaderInteractionObject::_material).Field("radius", &ShaderInteractionObject::_radius);
}

void ShaderInteractionObject::Awake()
{
    _renderTexture = Make<RenderTexture>(kFieldSize, kFieldSize);
}

void ShaderInteractionObject::OnEnable()
{
    GetSystem<RenderSystem>().Globals().SetTexture("_InteractionVectorField", _renderTexture);
}

void ShaderInteractionObject::Update()
{
    // The picture travels with the object and so never changes: it is drawn once for as long as there is a GPU.
    RenderSystem& render = GetSystem<RenderSystem>();
    // The exchange stores this frame's answer and yields the last one. With false, true, true over
    // three frames, it draws in the first two and not in the third.
    if (!std::exchange(_isDrawn, render.IsDrawing()))
        render.Blit(nullptr, *_renderTexture, _material.get());
    render.Globals().SetVector(kInteractionPosition, {GetTransform()->Position(), _radius});
}

void ShaderInteractionSubject::Describe(TypeBuilder<ShaderInteractionSubject>& type)
{
    type.Field("interactType", &ShaderInteractionSubject::_interactType)
        .Field("windInfluence", &ShaderInteractionSubject::_windInfluence);
}

void ShaderInteractionSubject::Awake()
{
    const std::vector<Ref<MeshRenderer>> renderers = GetComponentsInChildren<MeshRenderer>();
    const Vector3 foot = GetTransform()->Position();
    float height = 0;
    // With the foot at y 2 and tops at 3 and 5, the height ends at 3; it is never below 0.
    for (const Ref<MeshRenderer> renderer : renderers)
        height = std::max(height, renderer->GetBounds().Max().y - foot.y);

    // A second pass, since each material gets the height of the whole plant.
    for (const Ref<MeshRenderer> renderer : renderers) {
        for (const std::shared_ptr<Material>& material : renderer->OwnMaterials()) {
            EnableKeywords(*material);
            if (_interactType != InteractType::None)
                material->SetVector(kPivot, {foot, height});
        }
    }
}

// Squash turns on both interaction keywords, Push only the first, None neither. Wind does not
// depend on them.
void ShaderInteractionSubject::EnableKeywords(Material& material) const
{
    if (_interactType != InteractType::None)
        material.EnableKeyword("_INTERACTABLE");
    if (_interactType == InteractType::Squash)
        material.EnableKeyword("_SQUASHING");
    if (_windInfluence)
        material.EnableKeyword("_WIND_INFLUENCE");
}

} // namespace game
