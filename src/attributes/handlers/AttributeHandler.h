#pragma once

#include "attributes/bag/IAttributable.h"
#include "engine/scene/Component.h"

namespace game {

/// A component that others can switch off without disabling it. Each subclass decides what that stops.
class AbstractHandler : public Component {
public:
    static void Describe(TypeBuilder<AbstractHandler>& type);

    bool IsActive() const { return _isActive; }
    virtual void Activate() { _isActive = true; }
    virtual void Deactivate() { _isActive = false; }

protected:
    bool _isActive = true;
};

/// While enabled, hears of every attribute added to or removed from its bag. Nothing is replayed.
/// A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class AttributeHandler : public AbstractHandler {
public:
    static void Describe(TypeBuilder<AttributeHandler>& type);

    void SetAttributable(Ref<IAttributable> attributable) { _attributable = attributable; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void HandleAttributeAdding(Tag, IAttribute&) {}
    virtual void HandleAttributeRemoving(Tag, IAttribute&) {}

    Ref<IAttributable> _attributable;
};

/// A handler of one attribute class, subclasses included, under one tag.
template <class TTag, class T>
class AttributeHandlerOf : public AttributeHandler {
protected:
    virtual void HandleAdded() {}
    virtual void HandleRemoved() {}

    Ref<T> Watched() const { return _attributable->template GetAttribute<TTag, T>(); }
    void RemoveWatched() { _attributable->template RemoveAttribute<TTag, T>(); }

    void HandleAttributeAdding(Tag tag, IAttribute& attribute) override
    {
        if (IsAttribute<TTag, T>(tag, attribute))
            HandleAdded();
    }

    void HandleAttributeRemoving(Tag tag, IAttribute& attribute) override
    {
        if (IsAttribute<TTag, T>(tag, attribute))
            HandleRemoved();
    }
};

} // namespace game
