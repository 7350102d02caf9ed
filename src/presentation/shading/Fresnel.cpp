/*
 * Switches a shader keyword on the listed renderers' materials, once at the start and again when
 * the pulse flag changes.
 */
#include "presentation/shading/Fresnel.h"

#include "engine/render/Renderer.h"

namespace game {
namespace {

constexpr char kKeyword[] = "_FRESNEL";

} // namespace

REGISTER_TYPES(Fresnel);

void Fresnel::Describe(TypeBuilder<Fresnel>& type)
{
    type.Field("_renderer", &Fresnel::_renderer)
        .Field("isPulse", &Fresnel::_isPulse)
        .Method("SetFresnel", &Fresnel::SetFresnel)
        .Method("FresnelEnabled", &Fresnel::FresnelEnabled);
}

void Fresnel::Update()
{
    // The exchange stores the new flag and returns the old one, so the two differ only on a frame
    // that brings a change. FresnelEnabled leaves the flag alone, and its effect lasts until the
    // next SetFresnel with the flag off.
    if (std::exchange(_previousPulse, _isPulse) != _isPulse)
        SetFresnel();
}

void Fresnel::Switch(bool isOn) const
{
    for (const Ref<Renderer> renderer : _renderer) {
        if (isOn)
            renderer->OwnMaterial()->EnableKeyword(kKeyword);
        else
            renderer->OwnMaterial()->DisableKeyword(kKeyword);
    }
}

} // namespace game
