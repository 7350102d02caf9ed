#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

/// A set of root objects that are loaded and unloaded together. Nothing in it is active until it wakes.
class Scene final : public virtual Object {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    bool IsAwake() const { return _isAwake; }
    std::vector<Ref<GameObject>> Roots() const;

    /// Injects every component, then activates the roots in order.
    void Wake();

private:
    friend class GameObject;

    std::string _name;
    bool _isAwake = false;
    GameObject::List _roots;
};

} // namespace engine
