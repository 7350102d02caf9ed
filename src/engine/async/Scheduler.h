#pragma once

#include "engine/async/Wait.h"
#include "engine/core/System.h"

#include <array>
#include <vector>

namespace engine {

/// Polls the waiting flows of each phase, first in, first out.
class Scheduler : public System {
public:
    void Enqueue(std::shared_ptr<Flow> flow, Wait& wait);
    void Step(Phase phase) override;

private:
    /// Stands for a wait that its token may end between polls.
    struct Ticket : Object {
        bool isUsed = false;
    };

    struct Entry {
        std::shared_ptr<Flow> flow;
        Wait* wait = nullptr; // lives in the coroutine, so only while the flow waits on it
        std::shared_ptr<Ticket> ticket;
    };

    static bool Poll(const Entry& entry);
    static void End(const Entry& entry);

    std::array<std::vector<Entry>, static_cast<int>(Phase::Draw) + 1> _queues;
    std::vector<Entry> _polling;
};

} // namespace engine
