/*
 * Connects physics triggers to behaviours: the trigger provider finds the interplay object behind
 * a collider, and the controller hands it to the behaviour registered for its type. Entering leads
 * to Interplay and leaving to Break, both through the same lookup.
 */
#include "economy/interplay/InterplayController.h"

#include "engine/inject/Container.h"
#include "engine/physics/Collider.h"

namespace game {

REGISTER_TYPES(InterplayObject, InterplayController, InterplayTriggerProvider);

void InterplayController::Describe(TypeBuilder<InterplayController>& type)
{
    type.Field("_interplayBehaviours", &InterplayController::_interplayBehaviours);
}

void InterplayController::Construct(Container& container)
{
    // The behaviours are plain objects held in the map, so their dependencies are requested here.
    for (const auto& [type, behaviour] : _interplayBehaviours)
        container.Inject(behaviour);
}

void InterplayController::Interplay(Ref<IInterplayObject> interplayObject)
{
    // The key is the object's runtime type: a class derived from a listed one finds no entry and
    // is ignored.
    if (const auto behaviour = _interplayBehaviours.GetOr(&interplayObject->GetType()))
        behaviour->Interplay(interplayObject);
}

void InterplayController::Break(Ref<IInterplayObject> interplayObject)
{
    if (const auto behaviour = _interplayBehaviours.GetOr(&interplayObject->GetType()))
        behaviour->Break(interplayObject);
}

void InterplayTriggerProvider::Describe(TypeBuilder<InterplayTriggerProvider>& type)
{
    type.Field("_interplayController", &InterplayTriggerProvider::_interplayController);
}

void InterplayTriggerProvider::OnTriggerEnter(Collider& other)
{
    // The collider may sit on a child of the interplay object.
    if (const Ref<IInterplayObject> object = other.GetComponentInParent<IInterplayObject>())
        _interplayController->Interplay(object);
}

void InterplayTriggerProvider::OnTriggerExit(Collider& other)
{
    if (const Ref<IInterplayObject> object = other.GetComponentInParent<IInterplayObject>())
        _interplayController->Break(object);
}

} // namespace game
