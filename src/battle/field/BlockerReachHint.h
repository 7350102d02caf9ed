#pragma once

#include "engine/Core.h"

namespace game {

class CellsController;
class EventsManager;
class ICombatTarget;
class Unit;
struct BlockerSetEvent;

/// Says so over a tapped blocker that none of the player's units can reach, since otherwise the tap seems to have
/// done nothing until a unit comes near.
class BlockerReachHint : public Component {
public:
    static void Describe(TypeBuilder<BlockerReachHint>& type);
    void Construct(EventsManager& eventsManager) { _eventsManager = &eventsManager; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBlockerSet(const BlockerSetEvent& event);
    bool IsReached(const ICombatTarget& blocker) const;

    Ref<CellsController> _cellsController;
    Ref<Unit> _character;
    std::string _text;
    EventsManager* _eventsManager = nullptr;
};

} // namespace game
