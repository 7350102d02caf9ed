#pragma once

#include "engine/serial/Reader.h"

#include <list>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
struct Blueprint;

/// An object of a hierarchy under construction. It resolves the paths that its components' fields hold.
struct BuiltObject final : ReferenceResolver {
    struct WrittenComponent {
        const Json* fields;
        Component* component;
    };

    Object& Resolve(const Reader& path, const Type& wanted) const override;

    BuiltObject& AddChild(std::string childKey, GameObject* childObject);

    std::string key;
    GameObject* object = nullptr;         // none for the root of a scene
    const Blueprint* blueprint = nullptr; // none for a part of a model that no file mentions
    BuiltObject* parent = nullptr;
    std::list<BuiltObject> children;
    std::vector<WrittenComponent> components;
};

} // namespace engine
