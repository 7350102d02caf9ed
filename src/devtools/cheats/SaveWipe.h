#pragma once

#include "interface/buttons/Button.h"

namespace game {

class DatabaseManager;

/// Deletes everything that was saved and quits, so that the next start is a first run.
void WipeSaves(DatabaseManager& databaseManager);

/// A button that wipes the saves.
class CleanSaveButton : public Button {
public:
    void Construct(DatabaseManager& databaseManager) { _databaseManager = &databaseManager; }

    void PointerClick(const InputData& data) override;

private:
    DatabaseManager* _databaseManager = nullptr;
};

} // namespace game
