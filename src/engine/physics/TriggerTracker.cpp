#include "engine/physics/TriggerTracker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using Message = void (ITriggerListener::*)(Collider&);

void TellListeners(GameObject& object, Message message, const Ref<Collider>& other)
{
    for (const Ref<ITriggerListener>& listener :
         object.GetComponents<ITriggerListener, PooledVector<Ref<ITriggerListener>>>()) {
        if (other && listener && Cast<Component>(listener)->IsActiveAndEnabled())
            RunGuarded([&] { (*listener.*message)(*other); });
    }
}

void Tell(const Ref<Collider>& collider, Message message, const Ref<Collider>& other)
{
    if (!collider)
        return;

    const Ref<GameObject> object = collider->GetGameObject();
    const Ref<Rigidbody> body = collider->AttachedRigidbody();
    TellListeners(*object, message, other);
    if (body && body->GetGameObject() != object)
        TellListeners(*body->GetGameObject(), message, other);
}

bool IsPresent(const Ref<Collider>& collider)
{
    return collider && collider->IsActiveAndEnabled();
}

bool CanMeet(const Collider& first, const Ref<Rigidbody>& firstBody, const Collider& second)
{
    const Ref<Rigidbody> secondBody = second.AttachedRigidbody();
    if (first.GetGameObject() == second.GetGameObject() || (firstBody && firstBody == secondBody))
        return false;
    return (!firstBody || firstBody->DetectsCollisions()) && (!secondBody || secondBody->DetectsCollisions());
}

} // namespace

void TriggerTracker::Evaluate(ColliderIndex& colliders)
{
    std::swap(_contacts, _previous);
    FindContacts(colliders);
    ReportExits();
    ReportEntries();
}

void TriggerTracker::FindContacts(ColliderIndex& colliders)
{
    _contacts.clear();
    for (const ColliderIndex::Entry& trigger : colliders.Entries()) {
        if (!trigger.collider || !trigger.collider->IsTrigger())
            continue;

        const Ref<Rigidbody> body = trigger.collider->AttachedRigidbody();
        colliders.ForEachNear(trigger.min, trigger.max, LayerMask::All(), [&](const ColliderIndex::Entry& other) {
            const bool isFoundTheOtherWay = other.collider->IsTrigger() && other.serial <= trigger.serial;
            if (isFoundTheOtherWay || !trigger.shape.Overlaps(other.shape))
                return;
            if (CanMeet(*trigger.collider, body, *other.collider))
                _contacts.push_back({std::minmax(trigger.serial, other.serial), trigger.collider, other.collider});
        });
    }
    std::sort(_contacts.begin(), _contacts.end());
}

void TriggerTracker::ReportExits()
{
    for (const Contact& contact : _previous) {
        if (std::binary_search(_contacts.begin(), _contacts.end(), contact))
            continue;
        Tell(contact.trigger, &ITriggerListener::OnTriggerExit, contact.visitor);
        Tell(contact.visitor, &ITriggerListener::OnTriggerExit, contact.trigger);
    }
}

void TriggerTracker::ReportEntries()
{
    for (Contact& contact : _contacts) {
        if (std::binary_search(_previous.begin(), _previous.end(), contact))
            continue;

        // An earlier listener may have switched one side off; such a contact never began and has no exit.
        if (!IsPresent(contact.trigger) || !IsPresent(contact.visitor)) {
            contact.trigger = nullptr;
            continue;
        }
        Tell(contact.trigger, &ITriggerListener::OnTriggerEnter, contact.visitor);
        Tell(contact.visitor, &ITriggerListener::OnTriggerEnter, contact.trigger);
    }
    std::erase_if(_contacts, [](const Contact& contact) { return !contact.trigger; });
}

} // namespace engine
