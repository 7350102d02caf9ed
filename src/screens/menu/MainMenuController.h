#pragma once

#include "engine/Core.h"

namespace game {

class DatabaseManager;
class GachaManager;
class UiManager;

/// Opens the menu once its scene has loaded, presents a new unlock over it, and lifts the loading screen.
class MainMenuController : public Component {
public:
    void Construct(UiManager& uiManager, DatabaseManager& databaseManager, GachaManager& gachaManager);

private:
    void Awake() override { Open().Forget(); }
    void OnDisable() override;
    Async<> Open();
    Async<> ShowNextUnlock();

    UiManager* _uiManager = nullptr;
    DatabaseManager* _databaseManager = nullptr;
    GachaManager* _gachaManager = nullptr;
};

} // namespace game
