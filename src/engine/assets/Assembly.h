#pragma once

#include "engine/assets/Asset.h"

namespace engine {

class GameObject;

/// An asset made of named parts, which a template fits to one of its objects with `"model": address`.
class Assembly : public virtual Asset {
public:
    /// Adds children and components to an object that is not awake yet. The template's own are laid over them.
    virtual void Build(GameObject& root) const = 0;
};

} // namespace engine
