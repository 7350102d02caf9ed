#pragma once

#include "engine/assets/LoadHandle.h"
#include "engine/core/Application.h"

#include <string>

namespace engine {

/// Whether a scene replaces all the loaded ones or joins them.
enum class LoadSceneMode { Single, Additive };

/// Loads scenes from content. A scene is built and injected whole before anything in it wakes, and one that turns out
/// to be faulty leaves the loaded scenes as they were.
class SceneLoader : public System {
public:
    Ref<Scene> Load(const std::string& address, LoadSceneMode mode = LoadSceneMode::Additive);
    /// The same over the next two frames.
    LoadHandle LoadAsync(const std::string& address, LoadSceneMode mode = LoadSceneMode::Additive);

    /// Unloads the scene of a load, after waiting for that load if it is still under way.
    Async<> Unload(LoadHandle load);

private:
    Async<> FinishLoad(std::string address, LoadSceneMode mode, LoadHandle handle);
};

} // namespace engine
