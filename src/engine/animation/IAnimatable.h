#pragma once

#include "engine/core/Object.h"

namespace engine {

/// A component that must know when a clip has changed one of its fields, since clips pass its setters by.
class IAnimatable : public virtual Object {
public:
    virtual void OnAnimated() = 0;
};

} // namespace engine
