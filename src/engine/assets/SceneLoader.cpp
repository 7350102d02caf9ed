/*
 * Builds a scene from a template in a fixed order: create, populate, unload the replaced scenes,
 * wake. LoadAsync() spreads this over two frames, reading the template in the first and running
 * Load() in the second.
 */
#include "engine/assets/SceneLoader.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/scene/Scenes.h"

namespace engine {

Ref<Scene> SceneLoader::Load(const std::string& address, LoadSceneMode mode)
{
    // The shared pointer keeps the template alive after the release below.
    const auto contents = GetSystem<Assets>().Load<Template>(address);
    GetSystem<Assets>().Release(address); // or every level ever played would stay in memory
    Scenes& scenes = GetSystem<Scenes>();
    // Listed before Create(), so that the new scene is not among those to replace.
    const std::vector<Ref<Scene>> earlier = scenes.Loaded();
    const Ref<Scene> scene = &scenes.Create(contents->Name());
    try {
        contents->Populate(*scene);
    } catch (...) {
        scenes.Unload(scene);
        throw;
    }
    if (mode == LoadSceneMode::Single) {
        for (const Ref<Scene>& replaced : earlier | std::views::reverse)
            scenes.Unload(replaced);
    }
    scene->Wake();
    return scene;
}

LoadHandle SceneLoader::LoadAsync(const std::string& address, LoadSceneMode mode)
{
    const LoadHandle handle = LoadHandle::Begin();
    FinishLoad(address, mode, handle).Forget();
    return handle;
}

// Arguments are taken by value because the coroutine outlives the call. If the first stage fails,
// the second Advance() does nothing.
Async<> SceneLoader::FinishLoad(std::string address, LoadSceneMode mode, LoadHandle handle)
{
    co_await NextFrame(Phase::FrameStart);
    handle.Advance(0.5f, [&](LoadHandle::State& load) { load.asset = GetSystem<Assets>().Load<Template>(address); });
    co_await NextFrame(Phase::FrameStart);
    handle.Advance(1.0f, [&](LoadHandle::State& load) {
        load.scene = Load(address, mode);
        load.asset = nullptr;
    });
}

Async<> SceneLoader::Unload(LoadHandle load)
{
    while (!load.IsDone())
        co_await NextFrame();
    GetSystem<Scenes>().Unload(load.LoadedScene());
}

} // namespace engine
