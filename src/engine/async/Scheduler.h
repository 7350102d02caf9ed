#pragma once

#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/core/System.h"

#include <array>
#include <vector>

namespace engine {

/// Polls the waiting flows of each phase, first in, first out.
class Scheduler : public System {
public:
    Scheduler() { _current = this; }
    ~Scheduler() override { _current = nullptr; }

    /// The running application's. Every wait begins here, so it is kept at hand rather than looked up.
    static Scheduler& Current() { return _current ? *_current : GetSystem<Scheduler>(); }

    void Enqueue(std::shared_ptr<Flow>&& flow, Wait& wait);
    void Step(Phase phase) override;

private:
    /// Stands for a wait that its token may end between polls.
    struct Ticket : Object {
        bool isUsed = false;
    };

    /// A waiting flow, linked to the one that began waiting after it in the same phase. The entries of every phase
    /// share one store, so that a flow's poll drops its entry without moving those behind it.
    struct Entry {
        std::shared_ptr<Flow> flow;
        Wait* wait = nullptr; // lives in the coroutine, so only while the flow waits on it
        std::shared_ptr<Ticket> ticket;
        int next = kNone;
    };

    struct Queue {
        int first = kNone;
        int last = kNone;
    };

    static constexpr int kNone = -1;

    void EnqueueListening(std::shared_ptr<Flow>&& flow, Wait& wait);
    /// A free entry, or a new one; it holds nothing, and links to none.
    int TakeEntry();
    /// Kept apart, since the store soon stops growing.
    int AddEntry();
    /// Puts the entry behind the last of the phase's queue.
    void Append(Phase phase, int index);

    /// Ends the wait as soon as its token is cancelled.
    static std::shared_ptr<Ticket> Listen(const std::shared_ptr<Flow>& flow, Wait& wait);
    /// What a poll finds: the flow still waits, its wait is over, or it has ended elsewhere. A wait found over by
    /// its frame or time alone, with nothing run since the flow was found pending and its token not cancelled, is
    /// `Due`, and its flow goes on without being asked again.
    enum class Poll { Waits, Due, Ends, Gone };

    static Poll Check(const Entry& entry, const Wait::Moment& now);
    static void End(const Entry& entry);
    static void End(Flow& flow, Wait& wait, Ticket* ticket);

    std::array<Queue, static_cast<int>(Phase::Draw) + 1> _queues;
    std::vector<Entry> _entries;
    int _firstFree = kNone; // the unused entries, linked

    static inline Scheduler* _current = nullptr;
};

} // namespace engine
