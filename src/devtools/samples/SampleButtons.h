#pragma once

#include "engine/serial/CallbackList.h"
#include "interface/buttons/Button.h"

namespace game {

class GameplayManager;
class LoadingData;
class LoadingManager;

/// A button whose tap makes the calls that content lists.
class CallbackButton : public Button {
public:
    static void Describe(TypeBuilder<CallbackButton>& type);

    void PointerClick(const InputData& data) override;

private:
    CallbackList _onClick;
};

/// Leaves for a sample scene; without one, for the main menu.
class SampleButton : public Button {
public:
    static void Describe(TypeBuilder<SampleButton>& type);
    void Construct(LoadingManager& loadingManager, GameplayManager& gameplayManager);

    void PointerClick(const InputData& data) override;

private:
    std::shared_ptr<LoadingData> _loadingData;
    LoadingManager* _loadingManager = nullptr;
    GameplayManager* _gameplayManager = nullptr;
};

} // namespace game
