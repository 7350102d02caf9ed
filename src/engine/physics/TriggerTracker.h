#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Collider;
class ColliderIndex;

/// Remembers what is inside each trigger, and tells the listeners on both sides what changed: exits, then entries.
class TriggerTracker {
public:
    void Evaluate(ColliderIndex& colliders);

private:
    using Serials = std::pair<std::uint64_t, std::uint64_t>; // the lower first

    struct Contact {
        Serials serials;
        Ref<Collider> trigger;
        Ref<Collider> visitor;
        bool isFoundAgain = false; // in the evaluation under way

        bool operator<(const Contact& other) const { return serials < other.serials; }
    };

    void FindContacts(ColliderIndex& colliders);
    void IndexContacts();
    /// Marks a contact that was there before as found again, or else keeps it as begun.
    void Note(Serials serials, Collider& trigger, Collider& visitor);
    void ReportExits();
    void ReportEntries();
    /// Keeps those found again and those begun.
    void Update();

    // Each evaluation reports in the order of the serials. Few contacts begin or end in one, so only those are sorted.
    std::vector<Contact> _contacts; // in no order
    std::vector<Contact> _begun;
    std::vector<Contact> _ended;
    // Where each of `_contacts` lies, by a hash of its serials: a power of two, at most half full, whose free places
    // hold kNoContact.
    std::vector<std::uint32_t> _indexBySerials;
};

} // namespace engine
