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
    ForEachMissing(_previous, _contacts, [](const Contact& contact) {
        Tell(contact.trigger, &ITriggerListener::OnTriggerExit, contact.visitor);
        Tell(contact.visitor, &ITriggerListener::OnTriggerExit, contact.trigger);
    });
}

void TriggerTracker::ReportEntries()
{
    ForEachMissing(_contacts, _previous, [](Contact& contact) {
        // An earlier listener may have switched one side off; such a contact never began and has no exit.
        if (!IsPresent(contact.trigger) || !IsPresent(contact.visitor)) {
            contact.trigger = nullptr;
            return;
        }
        Tell(contact.trigger, &ITriggerListener::OnTriggerEnter, contact.visitor);
        Tell(contact.visitor, &ITriggerListener::OnTriggerEnter, contact.trigger);
    });
    std::erase_if(_contacts, [](const Contact& contact) { return !contact.trigger; });
}

void TriggerTracker::ForEachMissing(std::vector<Contact>& contacts, const std::vector<Contact>& others,
                                    const std::function<void(Contact&)>& report)
{
    // Both are sorted, so one walk along each finds them.
    auto other = others.begin();
    for (Contact& contact : contacts) {
        while (other != others.end() && *other < contact)
            ++other;
        if (other == others.end() || contact < *other)
            report(contact);
    }
}

} // namespace engine
