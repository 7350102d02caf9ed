#pragma once

#include "engine/Core.h"
#include "engine/physics/ITriggerListener.h"

namespace engine {
class Container;
}

namespace game {

/// Something in the scene that a unit can do business with by walking into it.
class IInterplayObject : public virtual Object {};
class InterplayObject : public Component, public IInterplayObject {};

/// What a unit does on entering and leaving one kind of interplay object.
class IInterplayBehaviour : public virtual Object {
public:
    virtual void Interplay(Ref<IInterplayObject> interplayObject) = 0;
    virtual void Break(Ref<IInterplayObject> interplayObject) = 0;
};

class InterplayBehaviour : public IInterplayBehaviour {};

/// Passes a unit's meetings to the behaviour listed for the object's exact class.
class InterplayController : public Component {
public:
    static void Describe(TypeBuilder<InterplayController>& type);
    void Construct(Container& container);

    void Interplay(Ref<IInterplayObject> interplayObject);
    void Break(Ref<IInterplayObject> interplayObject);

private:
    OrderedMap<const Type*, std::shared_ptr<IInterplayBehaviour>> _interplayBehaviours;
};

/// Tells the controller which interplay objects the unit's trigger enters and leaves.
class InterplayTriggerProvider : public Component, public ITriggerListener {
public:
    static void Describe(TypeBuilder<InterplayTriggerProvider>& type);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<InterplayController> _interplayController;
};

} // namespace game
