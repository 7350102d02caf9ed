/*
 * Finds what overlaps each trigger and compares it with the contacts kept from the evaluation
 * before. A pair is known by its two serials: one met again is marked, one not met has ended, one
 * not known yet has begun. The steps of an evaluation share the contact lists and depend on their
 * order, since the reports read the marks and the last step drops what has ended.
 */
#include "engine/physics/TriggerTracker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <bit>

namespace engine {
namespace {

using Message = void (ITriggerListener::*)(Collider&);

constexpr std::uint32_t kNoContact = ~0u;

std::size_t HashOf(const std::pair<std::uint64_t, std::uint64_t>& serials)
{
    constexpr std::uint64_t kSpread = 0x9e3779b97f4a7c15; // odd, with its bits well mixed
    // The upper half of the product is taken, as the lower bits all feed into it; callers mask it
    // down to the table size.
    return static_cast<std::size_t>(((serials.first * kSpread) ^ serials.second) * kSpread >> 32);
}

void TellListeners(GameObject& object, Message message, const Ref<Collider>& other)
{
    // Most objects in a contact have no listener, which a remembered lookup tells at once.
    if (!object.GetComponent<ITriggerListener>())
        return;
    for (const Ref<ITriggerListener>& listener :
         object.GetComponents<ITriggerListener, PooledVector<Ref<ITriggerListener>>>()) {
        // Tested anew for each listener, since an earlier one may have removed the other collider
        // or switched this listener off.
        if (other && listener && Cast<Component>(listener)->IsActiveAndEnabled())
            RunGuarded([&] { (*listener.*message)(*other); });
    }
}

void Tell(const Ref<Collider>& collider, Message message, const Ref<Collider>& other)
{
    if (!collider)
        return;

    // Looked up before any message goes out, as a listener may change the collider. A body on
    // another object is told too; one on the same object is not told twice.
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
    // The null test keeps two colliders without bodies from counting as parts of one body.
    if (first.GetGameObject() == second.GetGameObject() || (firstBody && firstBody == secondBody))
        return false;
    return (!firstBody || firstBody->DetectsCollisions()) && (!secondBody || secondBody->DetectsCollisions());
}

} // namespace

void TriggerTracker::Evaluate(ColliderIndex& colliders)
{
    FindContacts(colliders);
    ReportExits();
    ReportEntries();
    Update();
}

void TriggerTracker::FindContacts(ColliderIndex& colliders)
{
    IndexContacts();
    _begun.clear();
    for (const ColliderIndex::Entry& trigger : colliders.Entries()) {
        if (!trigger.collider || !trigger.collider->IsTrigger())
            continue;

        const Ref<Rigidbody> body = trigger.collider->AttachedRigidbody();
        colliders.ForEachNear(trigger.min, trigger.max, LayerMask::All(), [&](const ColliderIndex::Entry& other) {
            // Two triggers find each other from both sides, so only the lower serial notes the
            // pair: of 5 and 9, 5 notes it and 9 skips it. Equality skips the trigger itself.
            const bool isFoundTheOtherWay = other.collider->IsTrigger() && other.serial <= trigger.serial;
            if (isFoundTheOtherWay || !trigger.shape.Overlaps(other.shape))
                return;
            if (CanMeet(*trigger.collider, body, *other.collider))
                Note(std::minmax(trigger.serial, other.serial), *trigger.collider, *other.collider);
        });
    }
    std::sort(_begun.begin(), _begun.end());
}

void TriggerTracker::IndexContacts()
{
    // Three contacts ask for 7 places and get 8; none get 1. Some place thus stays free, which
    // ends every search, and the power of two allows a mask in place of a remainder.
    const std::size_t size = std::bit_ceil(_contacts.size() * 2 + 1);
    _indexBySerials.assign(size, kNoContact);
    for (std::size_t i = 0; i < _contacts.size(); ++i) {
        _contacts[i].isFoundAgain = false;
        std::size_t place = HashOf(_contacts[i].serials) & (size - 1);
        while (_indexBySerials[place] != kNoContact)
            place = (place + 1) & (size - 1);
        _indexBySerials[place] = static_cast<std::uint32_t>(i);
    }
}

void TriggerTracker::Note(Serials serials, Collider& trigger, Collider& visitor)
{
    const std::size_t mask = _indexBySerials.size() - 1;
    for (std::size_t place = HashOf(serials) & mask; _indexBySerials[place] != kNoContact; place = (place + 1) & mask) {
        Contact& known = _contacts[_indexBySerials[place]];
        if (known.serials == serials) {
            // The same pair of lives, though a collider made a trigger since may have swapped the sides.
            if (known.trigger != &trigger)
                std::swap(known.trigger, known.visitor);
            known.isFoundAgain = true;
            return;
        }
    }
    _begun.push_back({serials, &trigger, &visitor});
}

void TriggerTracker::ReportExits()
{
    _ended.clear();
    std::ranges::copy_if(_contacts, std::back_inserter(_ended),
                         [](const Contact& contact) { return !contact.isFoundAgain; });
    std::sort(_ended.begin(), _ended.end());
    for (const Contact& contact : _ended) {
        // Unlike an entry, an exit is also told for a collider that is switched off.
        Tell(contact.trigger, &ITriggerListener::OnTriggerExit, contact.visitor);
        Tell(contact.visitor, &ITriggerListener::OnTriggerExit, contact.trigger);
    }
}

void TriggerTracker::ReportEntries()
{
    for (Contact& contact : _begun) {
        // An earlier listener may have switched one side off; such a contact never began and has no exit.
        if (!IsPresent(contact.trigger) || !IsPresent(contact.visitor)) {
            // Makes Update leave the contact out. If the two overlap at the next evaluation, they
            // count as newly begun.
            contact.trigger = nullptr;
            continue;
        }
        Tell(contact.trigger, &ITriggerListener::OnTriggerEnter, contact.visitor);
        Tell(contact.visitor, &ITriggerListener::OnTriggerEnter, contact.trigger);
    }
}

void TriggerTracker::Update()
{
    // One whose trigger is gone has nothing left to report.
    std::erase_if(_contacts, [](const Contact& contact) { return !contact.isFoundAgain || !contact.trigger; });
    // Added after the erasing, since a begun contact still has isFoundAgain false and would be
    // erased with the ended ones.
    std::ranges::copy_if(_begun, std::back_inserter(_contacts),
                         [](const Contact& contact) { return contact.trigger != nullptr; });
}

} // namespace engine
