/*
 * Passes the container on to the listed steps, and registers Execute and Interrupt by name;
 * Initialize is not registered, so its caller has to be code.
 */
#include "interface/behaviours/BehavioursController.h"

#include "engine/inject/Container.h"

namespace game {

REGISTER_TYPES(BehavioursController);

void BehavioursController::Describe(TypeBuilder<BehavioursController>& type)
{
    type.Field("_behaviours", &BehavioursController::_behaviours)
        .Method("Execute", &BehavioursController::Execute)
        .Method("Interrupt", &BehavioursController::Interrupt);
}

void BehavioursController::Construct(Container& container)
{
    InjectBehaviours(_behaviours, container);
}

} // namespace game
