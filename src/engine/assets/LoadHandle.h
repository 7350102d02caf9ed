#pragma once

#include "engine/assets/Asset.h"
#include "engine/async/Async.h"
#include "engine/reflect/Type.h"

#include <exception>
#include <memory>

namespace engine {

class Scene;

enum class LoadStatus { Loading, Succeeded, Failed };

/// Follows one asynchronous load of an asset or a scene. Copies follow the same load.
class LoadHandle {
public:
    /// False for a handle that no load has been given to.
    bool IsValid() const { return _state != nullptr; }
    LoadStatus Status() const { return _state ? _state->status : LoadStatus::Failed; }
    bool IsDone() const { return Status() != LoadStatus::Loading; }
    bool HasSucceeded() const { return Status() == LoadStatus::Succeeded; }
    float Progress() const { return IsDone() ? 1.0f : _state->progress; }

    /// Null unless the load has succeeded with a `T`.
    template <class T = Asset>
    std::shared_ptr<T> Result() const
    {
        return HasSucceeded() ? Cast<T>(_state->asset) : nullptr;
    }

    Ref<Scene> LoadedScene() const { return _state ? _state->scene : Ref<Scene>(); }

    /// Why the load failed. Nothing is logged: that is up to whoever asked for it.
    std::exception_ptr Failure() const { return _state ? _state->failure : nullptr; }

    /// Ends with the load, raising its error if it failed.
    Async<> Wait() const { return WaitFor(*this); }

    bool operator==(const LoadHandle&) const = default;

private:
    friend class Assets;
    friend class SceneLoader;

    struct State {
        LoadStatus status = LoadStatus::Loading;
        float progress = 0.0f;
        std::shared_ptr<Asset> asset;
        Ref<Scene> scene;
        std::exception_ptr failure;
    };

    static LoadHandle Begin();
    static Async<> WaitFor(LoadHandle handle);

    /// Runs the next stage of a load that is still going; an error in it fails the load.
    void Advance(float progress, const std::function<void(State&)>& stage) const;

    std::shared_ptr<State> _state;
};

} // namespace engine
