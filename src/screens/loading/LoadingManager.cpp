/*
 * Picks what the player sees first and swaps one set of scenes for another. StartUp loads the
 * basic scenes, then goes on to the avatar choice, the tutorial or the menu. The latter two run
 * through Load, which shows the loading screen, unloads the former set, preloads templates and
 * then loads the scenes one by one. _loadingData remembers the set to unload next time, and
 * _loadingScreen must be set before LoadScenes reports progress to it.
 */
#include "screens/loading/LoadingManager.h"

#include "battle/levels/LevelsManager.h"
#include "engine/core/ContentError.h"
#include "engine/scene/Scenes.h"
#include "frame/Constants.h"
#include "frame/assets/AssetsManager.h"
#include "frame/saves/DatabaseManager.h"
#include "frame/startup/Installer.h"
#include "interface/elements/UiManager.h"
#include "screens/loading/LoadingData.h"
#include "screens/startup/GenderSelectionScreen.h"
#include "screens/startup/LoadingScreen.h"

namespace game {
namespace {

constexpr int kAvatarLayer = 6;
constexpr int kLoadingLayer = 10;
constexpr float kCloseDelay = 0.5f; // seconds of real time

/// Raises the error of a load that failed.
Async<> Finish(LoadHandle load, bool makeActive)
{
    // A failed load throws here, so SetActive is not reached with a scene that never arrived.
    co_await load.Wait();
    if (makeActive)
        GetSystem<Scenes>().SetActive(load.LoadedScene());
}

} // namespace

class LoadingManagerInstaller : public ConfiguredInstaller<LoadingManager, LoadingConfig, "_loadingConfig"> {};

REGISTER_TYPES(LoadingManager, LoadingManagerInstaller);

void LoadingManager::Construct(std::shared_ptr<LoadingConfig> loadingConfig, UiManager& uiManager,
                               AssetsManager& assetsManager, LevelsManager& levelsManager,
                               DatabaseManager& databaseManager)
{
    _loadingConfig = std::move(loadingConfig);
    _uiManager = &uiManager;
    _assetsManager = &assetsManager;
    _levelsManager = &levelsManager;
    _databaseManager = &databaseManager;
}

void LoadingManager::Initialize()
{
    StartUp().Forget();
}

Async<> LoadingManager::StartUp()
{
    // Awaited before any screen is chosen. Unlike in LoadScenes, an error is not caught here, so a
    // basic scene that fails ends the start-up.
    if (_loadingConfig->BasicsLoadingData())
        co_await LoadBasics(_loadingConfig->BasicsLoadingData());

    // Without the avatar key neither set is loaded from here. With it, a latest tutorial level of
    // 0 or less means the tutorial, and 1 or more the menu.
    if (!_databaseManager->Contain(Constants::AvatarKey))
        co_await _uiManager->ShowUiElement<GenderSelectionScreen>(kAvatarLayer);
    else if (_levelsManager->GetLastestLevel(Constants::TutorialSequence) <= 0)
        co_await LoadTutorial();
    else
        co_await LoadMainMenu();
}

Async<> LoadingManager::LoadBasics(std::shared_ptr<LoadingData> basics)
{
    for (LoadingParameters& scene : basics->GetLoadingParameters())
        co_await Finish(scene.GetAssetReference().LoadScene(scene.GetLoadSceneMode()), scene.IsActive());
}

Async<> LoadingManager::LoadMainMenu()
{
    return Load(_loadingConfig->MainMenuLoadingData(), false);
}

Async<> LoadingManager::LoadTutorial()
{
    // Selected before the load begins, so that the tutorial's scenes find their own sequence in
    // place.
    _levelsManager->SelectSequence(Constants::TutorialSequence, false);
    return Load(_loadingConfig->TutorialLoadingData(), true);
}

// The set is taken by value: the coroutine keeps its own share, so the set outlives each wait.
Async<> LoadingManager::Load(std::shared_ptr<LoadingData> loadingData, bool closeLoadingScreen)
{
    if (!loadingData)
        co_return;
    _loadingScreen = co_await _uiManager->ShowUiElement<LoadingScreen>(kLoadingLayer);

    // Has to come before Preload, which queues the contracts of the new set; later it would revoke
    // those as well.
    _assetsManager->RevokeQueuedContracts();
    if (_loadingData)
        co_await Unload(_loadingData);
    // Noted before anything is loaded, so the next Load knows of this set even if a preload throws
    // halfway.
    _loadingData = loadingData;
    co_await Preload(loadingData);
    co_await LoadScenes(loadingData);

    if (closeLoadingScreen) {
        // Real time passes even when game time is stopped, so the screen still closes.
        co_await DelayUnscaled(kCloseDelay);
        _uiManager->HideUiElement(_loadingScreen);
    }
}

Async<> LoadingManager::Unload(std::shared_ptr<LoadingData> loadingData)
{
    for (LoadingParameters& scene : loadingData->GetLoadingParameters()) {
        if (!scene.IsUnloadable())
            co_await scene.GetAssetReference().UnloadScene();
    }
}

Async<> LoadingManager::Preload(std::shared_ptr<LoadingData> loadingData)
{
    for (const auto& contract : loadingData->PreloadContracts()) {
        _assetsManager->EnqueueContract(contract);
        co_await _assetsManager->PreloadAsset<Template>(contract);
    }
}

Async<> LoadingManager::LoadScenes(std::shared_ptr<LoadingData> loadingData)
{
    // An empty set gives 0 here, but then the loop does not run and nothing is divided by it.
    const auto count = static_cast<float>(loadingData->GetLoadingParameters().size());
    float finished = 0;
    for (LoadingParameters& scene : loadingData->GetLoadingParameters()) {
        const LoadHandle load = scene.GetAssetReference().LoadScene(scene.GetLoadSceneMode());
        while (!load.IsDone()) {
            // Each scene has an equal share of the bar: with four scenes, one finished and the
            // next half loaded, it shows 1.5 / 4 = 0.375.
            _loadingScreen->SetProgress((finished + load.Progress()) / count);
            co_await NextFrame();
        }
        try {
            co_await Finish(load, scene.IsActive());
        } catch (const Error& error) {
            // The rest still loads, but broken content also stops the game: whoever broke it sees the line.
            Log::Error("Failed to load the scene {}: {}", scene.GetAssetReference().Address(), error.what());
            BrokenContent::ReportIfContent(std::current_exception());
        }
        // A failed scene counts too, otherwise the bar would fall short of its end.
        ++finished;
    }
}

} // namespace game
