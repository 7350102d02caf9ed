#pragma once

#include "engine/Core.h"

namespace engine {
class Camera;
struct RaycastHit;
} // namespace engine

namespace game {

class CellsController;
class EventsManager;
class HostableUnit;
class InputManager;
struct InputData;

/// A tap on a blocker makes it everyone's target; a tap elsewhere lets it be.
class BlockerSelectionController : public Component {
public:
    static void Describe(TypeBuilder<BlockerSelectionController>& type);
    void Construct(InputManager& inputManager, EventsManager& eventsManager);

    void SetBlocker(Ref<HostableUnit> hostable);
    void RemoveBlocker();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDownHandler(const InputData& inputData);
    Ref<HostableUnit> FindBlocker(const RaycastHit& hit) const;

    Ref<CellsController> _cellsController;
    float _clickMaxOffset = 0; // a fraction of the screen
    Ref<InputManager> _inputManager;
    Ref<EventsManager> _eventsManager;
    Ref<Camera> _camera;
    Ref<HostableUnit> _activeBlocker;
};

} // namespace game
