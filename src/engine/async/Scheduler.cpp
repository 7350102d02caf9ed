#include "engine/async/Scheduler.h"

namespace engine {

void Scheduler::Enqueue(std::shared_ptr<Flow>&& flow, Wait& wait)
{
    if (wait._cancelsImmediately) [[unlikely]] {
        EnqueueListening(std::move(flow), wait);
        return;
    }
    const int index = TakeEntry();
    Entry& entry = _entries[index];
    // A free entry holds nothing, so swapping fills it without releasing anything.
    entry.flow.swap(flow);
    entry.wait = &wait;
    Append(wait._phase, index);
}

// Kept apart, so that the common wait's path stays short.
void Scheduler::EnqueueListening(std::shared_ptr<Flow>&& flow, Wait& wait)
{
    // Read first: a token that is cancelled already ends the flow inside `Listen`, and the wait with its frame.
    const Phase phase = wait._phase;
    std::shared_ptr<Ticket> ticket = Listen(flow, wait);
    const int index = TakeEntry();
    Entry& entry = _entries[index];
    entry.flow.swap(flow);
    entry.wait = &wait;
    entry.ticket.swap(ticket);
    Append(phase, index);
}

int Scheduler::TakeEntry()
{
    const int index = _firstFree;
    if (index == kNone) [[unlikely]]
        return AddEntry();
    _firstFree = std::exchange(_entries[index].next, kNone);
    return index;
}

int Scheduler::AddEntry()
{
    _entries.emplace_back();
    return static_cast<int>(_entries.size()) - 1;
}

void Scheduler::Append(Phase phase, int index)
{
    Queue& queue = _queues[static_cast<int>(phase)];
    (queue.last == kNone ? queue.first : _entries[queue.last].next) = index;
    queue.last = index;
}

std::shared_ptr<Scheduler::Ticket> Scheduler::Listen(const std::shared_ptr<Flow>& flow, Wait& wait)
{
    auto ticket = MakePooled<Ticket>();
    const CancellationToken token = wait._token;
    token.OnCancelled(ticket, [flow = std::weak_ptr(flow), &wait, ticket = ticket.get()] {
        if (const auto waiting = flow.lock(); waiting && waiting->IsPending() && !ticket->isUsed)
            End(*waiting, wait, ticket);
    });
    return ticket;
}

void Scheduler::Step(Phase phase)
{
    // Waits begun during this pass join the queue behind its last entry, which is where the pass stops.
    Queue& queue = _queues[static_cast<int>(phase)];
    if (queue.first == kNone)
        return;
    const Wait::Moment now = Wait::Now();
    const int last = queue.last;
    int previous = kNone;
    for (int index = queue.first; index != kNone;) {
        const bool isLast = index == last;
        const Poll poll = Check(_entries[index], now);
        if (poll == Poll::Due)
            _entries[index].flow->Continue();
        else if (poll == Poll::Ends)
            End(_entries[index]);
        Entry& entry = _entries[index]; // an ended wait's flow may have added entries, and moved them all
        const int next = entry.next;
        if (poll == Poll::Waits) {
            previous = index;
        } else {
            (previous == kNone ? queue.first : _entries[previous].next) = next;
            if (queue.last == index)
                queue.last = previous;
            entry.flow.reset();
            entry.ticket.reset();
            entry.next = std::exchange(_firstFree, index);
        }
        if (isLast)
            break;
        index = next;
    }
}

Scheduler::Poll Scheduler::Check(const Entry& entry, const Wait::Moment& now)
{
    const Flow& flow = *entry.flow;
    if (!flow.IsPending() || (entry.ticket && entry.ticket->isUsed)) [[unlikely]]
        return Poll::Gone;
    Wait& wait = *entry.wait;
    if (flow.IsOrphan() || wait._token.IsCancelled())
        return Poll::Ends;
    if (!wait.IsDue(now))
        return Poll::Waits;
    // A condition is the game's own code, which may end the flow or cancel the token before it is resumed.
    if (wait._condition)
        return wait.Holds() ? Poll::Ends : Poll::Waits;
    return entry.ticket ? Poll::Ends : Poll::Due;
}

void Scheduler::End(const Entry& entry)
{
    // The entry may move while the flow runs, but goes on holding it.
    End(*entry.flow, *entry.wait, entry.ticket.get());
}

void Scheduler::End(Flow& flow, Wait& wait, Ticket* ticket)
{
    if (ticket)
        ticket->isUsed = true;
    if (wait._token.IsCancelled() && !wait._suppressesCancellation)
        flow.Cancel();
    else
        flow.Resume();
}

} // namespace engine
