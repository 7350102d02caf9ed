#include "engine/async/Scheduler.h"

namespace engine {

void Scheduler::Enqueue(std::shared_ptr<Flow> flow, Wait& wait)
{
    std::vector<Entry>& queue = _queues[static_cast<int>(wait._phase)];
    if (!wait._cancelsImmediately) {
        queue.push_back({std::move(flow), &wait, nullptr});
        return;
    }
    const auto ticket = MakePooled<Ticket>();
    queue.push_back({flow, &wait, ticket});
    const CancellationToken token = wait._token;
    token.OnCancelled(ticket, [flow = std::weak_ptr(flow), &wait, ticket = ticket.get()] {
        if (const auto waiting = flow.lock(); waiting && waiting->IsPending() && !ticket->isUsed)
            End({waiting, &wait, Share(ticket)});
    });
}

void Scheduler::Step(Phase phase)
{
    // Waits begun during this pass land in the emptied queue, and stay behind those still waiting.
    std::vector<Entry>& queue = _queues[static_cast<int>(phase)];
    if (queue.empty())
        return;
    _polling.swap(queue);
    std::erase_if(_polling, &Poll);
    _polling.insert(_polling.end(), std::make_move_iterator(queue.begin()), std::make_move_iterator(queue.end()));
    queue.clear();
    _polling.swap(queue);
}

bool Scheduler::Poll(const Entry& entry)
{
    if (!entry.flow->IsPending() || (entry.ticket && entry.ticket->isUsed))
        return true;
    if (!entry.flow->IsOrphan() && !entry.wait->_token.IsCancelled() && !entry.wait->IsOver())
        return false;
    End(entry);
    return true;
}

void Scheduler::End(const Entry& entry)
{
    if (entry.ticket)
        entry.ticket->isUsed = true;
    if (entry.wait->_token.IsCancelled() && !entry.wait->_suppressesCancellation)
        entry.flow->Cancel();
    else
        entry.flow->Resume();
}

} // namespace engine
