#pragma once

#include "attributes/bag/AttributableSceneInstance.h"

namespace game {

class OperationInfo;
class OperationSetData;
class OperationsController;

/// An actor of a battle: the player's character, a hero, turret, skill, enemy or blocker.
/// Deactivating a unit hands it back to its pool.
class Unit : public AttributableSceneInstance {
public:
    /// The id under which its data is registered.
    std::string Id() const;
    bool IsDead() const;

    /// Takes the data's values for everything but its static and dynamic attributes, keeping its own attribute objects.
    void ApplyDataAttributes(const IAttributable& unitData);

    /// Also of a unit that has never been enabled, such as the skill of a hero who waits in the hand.
    Ref<OperationsController> Operations() const;
    void ApplyOperationsSet(const OperationSetData& set, Ref<IAttributable> attributesOrigin = nullptr);
    void ApplyOperationsSet(std::string_view setId);
    void ApplyOperationInfo(const std::shared_ptr<OperationInfo>& info);

    Event<Ref<Unit>> OnDead;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckDeath(Tag tag, const IAttribute& attribute);
};

/// Something that a board cell can host.
class IHostable : public virtual Object {};

/// A board unit or a blocker.
class HostableUnit : public Unit, public IHostable {};

/// Something that the player can pick up.
class IDraggable : public virtual Object {
public:
    virtual void BeginDrag() = 0;
    virtual void EndDrag() = 0;

    Event<Ref<IDraggable>> OnBeingDrag;
    Event<Ref<IDraggable>> OnEndDrag;
};

/// A unit that the player can drag, swap and merge.
class DraggableUnit : public HostableUnit, public IDraggable {
public:
    void BeginDrag() override { OnBeingDrag.Raise(this); }
    void EndDrag() override { OnEndDrag.Raise(this); }
};

} // namespace game
