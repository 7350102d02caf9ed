#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {

class Collider;
class ColliderIndex;

/// Remembers what is inside each trigger, and tells the listeners on both sides what changed: exits, then entries.
class TriggerTracker {
public:
    void Evaluate(ColliderIndex& colliders);

private:
    struct Contact {
        std::pair<std::uint64_t, std::uint64_t> serials; // the lower first
        Ref<Collider> trigger;
        Ref<Collider> visitor;

        bool operator<(const Contact& other) const { return serials < other.serials; }
    };

    void FindContacts(ColliderIndex& colliders);
    void ReportExits();
    void ReportEntries();
    /// Those of `contacts` that `others` lacks.
    static void ForEachMissing(std::vector<Contact>& contacts, const std::vector<Contact>& others,
                               const std::function<void(Contact&)>& report);

    std::vector<Contact> _contacts; // both sorted
    std::vector<Contact> _previous;
};

} // namespace engine
