#pragma once

#include "attributes/bag/AttributableSceneInstance.h"
#include "attributes/values/AbstractValueAttribute.h"

namespace game {

/// An item that a unit holds and uses: a weapon, a light, something to throw.
/// It only sets markers on itself and its owner; the handlers on the two do the rest.
class Device : public AttributableSceneInstance {
public:
    /// Null while nobody holds it.
    virtual Ref<IAttributable> Owner() const = 0;

    virtual void Use() = 0;
    virtual void Refresh() = 0;
    virtual void AlternativeUse() = 0;
    virtual void Activate(Ref<IAttributable> owner) = 0;
    virtual void Deactivate() = 0;
};

/// A device that shows while it is held, and ignores the commands that a subclass does not take up.
class UsableDevice : public Device {
public:
    Ref<IAttributable> Owner() const override { return _ownerAttributable; }

    void Use() override {}
    void Refresh() override {}
    void AlternativeUse() override {}
    void Activate(Ref<IAttributable> owner) override;
    void Deactivate() override;

protected:
    template <class Effect>
    void RemoveFromOwner()
    {
        if (_ownerAttributable)
            _ownerAttributable->RemoveAttribute<EffectsTag, Effect>();
    }

    Ref<IAttributable> _ownerAttributable;
};

class MapDevice : public UsableDevice {};

/// A light that each use switches on or off.
class FlashlightDevice : public UsableDevice {
public:
    void Use() override;
    void Deactivate() override;
};

/// The weapon in a unit's hands.
class DeviceAttribute : public AbstractValueAttribute<Ref<Device>, Updates::OnChange> {};

} // namespace game
