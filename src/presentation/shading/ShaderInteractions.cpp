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
    type.Field("material", &ShaderInteractionObject::material).Field("radius", &ShaderInteractionObject::radius);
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
    if (!std::exchange(_isDrawn, render.IsDrawing()))
        render.Blit(nullptr, *_renderTexture, material.get());
    render.Globals().SetVector(kInteractionPosition, {GetTransform()->Position(), radius});
}

void ShaderInteractionSubject::Describe(TypeBuilder<ShaderInteractionSubject>& type)
{
    type.Field("interactType", &ShaderInteractionSubject::interactType)
        .Field("windInfluence", &ShaderInteractionSubject::windInfluence);
}

void ShaderInteractionSubject::Awake()
{
    const std::vector<Ref<MeshRenderer>> renderers = GetComponentsInChildren<MeshRenderer>();
    const Vector3 foot = GetTransform()->Position();
    float height = 0;
    for (const Ref<MeshRenderer> renderer : renderers)
        height = std::max(height, renderer->GetBounds().Max().y - foot.y);

    for (const Ref<MeshRenderer> renderer : renderers) {
        for (const std::shared_ptr<Material>& material : renderer->OwnMaterials()) {
            EnableKeywords(*material);
            if (interactType != InteractType::None)
                material->SetVector(kPivot, {foot, height});
        }
    }
}

void ShaderInteractionSubject::EnableKeywords(Material& material) const
{
    if (interactType != InteractType::None)
        material.EnableKeyword("_INTERACTABLE");
    if (interactType == InteractType::Squash)
        material.EnableKeyword("_SQUASHING");
    if (windInfluence)
        material.EnableKeyword("_WIND_INFLUENCE");
}

} // namespace game
