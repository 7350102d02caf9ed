#pragma once

#include "engine/async/Async.h"
#include "engine/inject/EntryPoints.h"

namespace game {

class AssetsManager;
class DatabaseManager;
class LevelsManager;
class LoadingConfig;
class LoadingData;
class LoadingScreen;
class UiManager;

/// Chooses the first screen, and moves the game between the menu and its battles behind the loading screen.
class LoadingManager : public IInitializable {
public:
    void Construct(std::shared_ptr<LoadingConfig> loadingConfig, UiManager& uiManager, AssetsManager& assetsManager,
                   LevelsManager& levelsManager, DatabaseManager& databaseManager);
    void Initialize() override;

    /// Replaces the present set of scenes. Null does nothing.
    Async<> Load(std::shared_ptr<LoadingData> loadingData, bool closeLoadingScreen);
    /// Leaves the loading screen up: the menu hides it once it is ready.
    Async<> LoadMainMenu();
    Async<> LoadTutorial();

private:
    Async<> StartUp();
    Async<> LoadBasics(std::shared_ptr<LoadingData> basics);
    Async<> Unload(std::shared_ptr<LoadingData> loadingData);
    Async<> Preload(std::shared_ptr<LoadingData> loadingData);
    Async<> LoadScenes(std::shared_ptr<LoadingData> loadingData);

    std::shared_ptr<LoadingConfig> _loadingConfig;
    UiManager* _uiManager = nullptr;
    AssetsManager* _assetsManager = nullptr;
    LevelsManager* _levelsManager = nullptr;
    DatabaseManager* _databaseManager = nullptr;
    std::shared_ptr<LoadingData> _loadingData; // never the basic scenes
    Ref<LoadingScreen> _loadingScreen;
};

} // namespace game
