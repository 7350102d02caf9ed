/*
 * Breaks scenery by swapping a solid object for a shattered one and passing the same force to each
 * piece. A piece may itself be a DestroyableObject, in which case the blow carries on down.
 */
#include "presentation/destroyables/Destroyables.h"

#include "engine/physics/Rigidbody.h"

namespace game {

REGISTER_TYPES(DestroyableObject, DestroyablePiece);

void DestroyableObject::Describe(TypeBuilder<DestroyableObject>& type)
{
    type.Field("_solidObject", &DestroyableObject::_solidObject)
        .Field("_shatteredObject", &DestroyableObject::_shatteredObject)
        .Field("_destroyables", &DestroyableObject::_destroyables);
}

void DestroyableObject::Destroy(Vector3 force)
{
    _solidObject->SetActive(false);
    // The twin must be active before the pieces are collected, because the search takes active
    // ones only. Unparenting it keeps it in the scene whatever then happens to its old parent.
    _shatteredObject->SetActive(true);
    _shatteredObject->GetTransform()->SetParent(nullptr);
    if (_destroyables.empty())
        CollectDestroyables();
    for (const Ref<Destroyable> piece : _destroyables)
        piece->Destroy(force);
    OnDestroyed.Raise(this);
}

void DestroyableObject::CollectDestroyables()
{
    if (_shatteredObject)
        _destroyables = _shatteredObject->GetComponentsInChildren<Destroyable>();
}

void DestroyablePiece::Describe(TypeBuilder<DestroyablePiece>& type)
{
    type.Field("_rigidbody", &DestroyablePiece::_rigidbody);
}

void DestroyablePiece::Destroy(Vector3 force)
{
    if (!_rigidbody) {
        GetGameObject()->SetActive(false);
        return;
    }
    // A kinematic body ignores impulses, so it is released first.
    _rigidbody->SetKinematic(false);
    _rigidbody->AddImpulse(force);
    OnDestroyed.Raise(this);
}

} // namespace game
