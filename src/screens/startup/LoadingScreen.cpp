/*
 * Cycles the dots of the loading caption for as long as the screen is enabled.
 */
#include "screens/startup/LoadingScreen.h"

#include "engine/ui/Text.h"

namespace game {

REGISTER_TYPES(LoadingScreen);

void LoadingScreen::Describe(TypeBuilder<LoadingScreen>& type)
{
    type.Field("_loadingText", &LoadingScreen::_loadingText)
        .Field("_dotAnimationDuration", &LoadingScreen::_dotAnimationDuration);
}

void LoadingScreen::OnEnable()
{
    AbstractScreen::OnEnable();
    AnimateLoadingText(EnabledToken()).Forget();
}

Async<> LoadingScreen::AnimateLoadingText(CancellationToken token)
{
    // Has no exit of its own: the token ends it at the wait. One round of four captions takes 2 s
    // by default.
    while (true) {
        for (const char* caption : {"LOADING", "LOADING.", "LOADING..", "LOADING..."}) {
            _loadingText->SetText(caption);
            co_await Delay(_dotAnimationDuration, token);
        }
    }
}

} // namespace game
