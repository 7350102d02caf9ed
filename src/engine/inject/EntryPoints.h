#pragma once

#include "engine/core/Object.h"

namespace engine {

/// An entry point that the container starts, in registration order.
class IInitializable : public virtual Object {
public:
    virtual void Initialize() = 0;
};

/// An entry point with a second step, which runs once every entry point has had its first.
class IPostInitializable : public virtual Object {
public:
    virtual void PostInitialize() = 0;
};

/// A service that the container tells when the run ends.
class IDisposable : public virtual Object {
public:
    virtual void Dispose() = 0;
};

} // namespace engine
