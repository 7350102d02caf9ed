#pragma once

#include "engine/Core.h"

namespace engine {
class Collider;
class Image;
} // namespace engine

namespace game {

class CombatTargetController;
class DraggableUnit;

/// While its unit is carried, the unit holds its fire and shows its range.
class UnitDragHandler : public Component {
public:
    static void Describe(TypeBuilder<UnitDragHandler>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPickedUp();
    void OnDropped() { SetCarried(false); }
    void SetCarried(bool carried);

    Ref<DraggableUnit> _draggableUnit;
    Ref<Collider> _collider;
    Ref<CombatTargetController> _combatTargetController;
    Ref<Image> _zoneImage;
};

} // namespace game
