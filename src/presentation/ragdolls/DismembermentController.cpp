/*
 * Swaps the whole figure's renderer for that of a randomly drawn variant and throws the variant's
 * loose bodies upward and outward. Execute expects the state that Reset leaves, with the first
 * view on and the pieces off. Reset also runs on disable, so a figure that is enabled again starts
 * whole.
 */
#include "presentation/ragdolls/DismembermentController.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

namespace game {

REGISTER_TYPES(DismembermentController);

void BoneRigidbodyPair::Describe(TypeBuilder<BoneRigidbodyPair>& type)
{
    type.Field("bone", &BoneRigidbodyPair::bone).Field("rigidbody", &BoneRigidbodyPair::rigidbody);
}

void MemberVariant::Describe(TypeBuilder<MemberVariant>& type)
{
    type.Field("view", &MemberVariant::view).Field("rigidbodyPairs", &MemberVariant::rigidbodyPairs);
}

void DismembermentController::Describe(TypeBuilder<DismembermentController>& type)
{
    type.Field("_container", &DismembermentController::_container)
        .Field("force", &DismembermentController::_force)
        .Field("torqueForce", &DismembermentController::_torqueForce)
        .Field("variants", &DismembermentController::_variants);
}

void DismembermentController::Execute()
{
    _container->SetActive(true);
    const MemberVariant& drawn = _variants.at(Random::Index(_variants.size()));
    // The first view goes off before the drawn one goes on, because the draw can pick index 0, and
    // the reverse order would then hide the figure.
    _variants.front().view->SetEnabled(false);
    drawn.view->SetEnabled(true);
    for (const BoneRigidbodyPair& pair : drawn.rigidbodyPairs)
        SetLoose(pair);
}

void DismembermentController::Reset()
{
    DisableRigidbodies();
    for (const MemberVariant& variant : _variants) {
        variant.view->SetEnabled(false);
        for (const BoneRigidbodyPair& pair : variant.rigidbodyPairs)
            pair.rigidbody->GetGameObject()->SetActive(false);
    }
    _variants.at(0).view->SetEnabled(true);
}

void DismembermentController::DisableRigidbodies()
{
    for (const MemberVariant& variant : _variants) {
        for (const BoneRigidbodyPair& pair : variant.rigidbodyPairs)
            pair.rigidbody->SetKinematic(true);
    }
}

void DismembermentController::SetLoose(const BoneRigidbodyPair& pair) const
{
    Rigidbody& piece = *pair.rigidbody;
    piece.GetGameObject()->SetActive(true);
    piece.GetTransform()->SetPositionAndRotation(pair.bone->Position(), pair.bone->Rotation());
    // The body has to stop being kinematic before the impulses, which a kinematic body ignores.
    piece.SetKinematic(false);
    const Vector2 scatter = Random::InsideUnitCircle();
    // The sideways part never exceeds the upward one: a scatter of (0.6, 0.8) with a force of 2
    // gives (1.2, 2, 1.6).
    piece.AddImpulse(Vector3(scatter.x, 1, scatter.y) * _force);
    piece.AddAngularImpulse(Random::InsideUnitSphere() * _torqueForce);
}

} // namespace game
