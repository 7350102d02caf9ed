/*
 * Gives two buttons their action on a tap, in both cases after the base Button has handled the
 * click. CallbackButton invokes its list of calls, while SampleButton ends the current gameplay,
 * restores the time scale and starts a load.
 */
#include "devtools/samples/SampleButtons.h"

#include "battle/flow/GameplayManager.h"
#include "engine/Core.h"
#include "screens/loading/LoadingData.h"
#include "screens/loading/LoadingManager.h"

namespace game {

REGISTER_TYPES(CallbackButton, SampleButton);

void CallbackButton::Describe(TypeBuilder<CallbackButton>& type)
{
    type.Field("_onClick", &CallbackButton::_onClick);
}

void CallbackButton::PointerClick(const InputData& data)
{
    Button::PointerClick(data);
    _onClick.Invoke();
}

void SampleButton::Describe(TypeBuilder<SampleButton>& type)
{
    type.Field("_loadingData", &SampleButton::_loadingData);
}

void SampleButton::Construct(LoadingManager& loadingManager, GameplayManager& gameplayManager)
{
    _loadingManager = &loadingManager;
    _gameplayManager = &gameplayManager;
}

void SampleButton::PointerClick(const InputData& data)
{
    Button::PointerClick(data);
    // Gameplay is abandoned before the load is started. The load is not awaited, so this method
    // returns while it may still be running.
    _gameplayManager->AbandonGameplay();
    Time::SetScale(1); // the cheat screen may have left the game frozen
    (_loadingData ? _loadingManager->Load(_loadingData, true) : _loadingManager->LoadMainMenu()).Forget();
}

} // namespace game
