/*
 * Moves or turns an object toward a source after the clips have posed it. Each frame the last pull
 * is undone before a new one is made, using two remembered values: where the object was free and
 * where the pull left it.
 */
#include "engine/animation/Constraint.h"

#include "engine/scene/Transform.h"

namespace engine {

REGISTER_TYPES(Constraint, PositionConstraint, RotationConstraint);

void Constraint::Describe(TypeBuilder<Constraint>& type)
{
    type.Field("_source", &Constraint::_source)
        .Field("_keepOffset", &Constraint::_keepOffset)
        .Field("_weight", &Constraint::_weight);
}

void Constraint::OnDisable()
{
    Poser::OnDisable();
    // Clearing the flag along with the test keeps a pull from being undone twice.
    if (std::exchange(_isPulling, false))
        Release();
}

void Constraint::Pose()
{
    // Without this, pulls would pile up: at weight 0.5 from 0 toward 10, the object would reach 5,
    // then 7.5.
    if (_isPulling)
        Release();
    _isPulling = _source && _weight > 0.0f;
    if (_isPulling)
        Pull(_weight);
}

void PositionConstraint::Awake()
{
    if (_source && _keepOffset)
        _offset = GetTransform()->LocalPosition() - SourcePosition();
}

void PositionConstraint::Release()
{
    // An exact match means that nothing has placed the object since the pull. Otherwise its new
    // position stands.
    if (GetTransform()->LocalPosition() == _pulled)
        GetTransform()->SetLocalPosition(_free);
}

void PositionConstraint::Pull(float weight)
{
    _free = GetTransform()->LocalPosition();
    _pulled = Lerp(_free, SourcePosition() + _offset, weight);
    GetTransform()->SetLocalPosition(_pulled);
}

Vector3 PositionConstraint::SourcePosition() const
{
    const Ref<Transform> parent = GetTransform()->Parent();
    return parent ? parent->InverseTransformPoint(_source->Position()) : _source->Position();
}

void RotationConstraint::Awake()
{
    // The offset is relative to the source's rotation, so `source * offset` gives the object's
    // rotation on waking.
    if (_source && _keepOffset)
        _offset = Inverse(_source->Rotation()) * GetTransform()->Rotation();
}

void RotationConstraint::Release()
{
    if (GetTransform()->LocalRotation() == _pulled)
        GetTransform()->SetLocalRotation(_free);
}

void RotationConstraint::Pull(float weight)
{
    Transform& transform = *GetTransform();
    _free = transform.LocalRotation();
    transform.SetRotation(Slerp(transform.Rotation(), _source->Rotation() * _offset, weight));
    // Read back rather than computed, since `Release` compares it exactly with what the transform
    // reports.
    _pulled = transform.LocalRotation();
}

} // namespace engine
