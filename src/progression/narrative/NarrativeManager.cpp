/*
 * Runs one dialogue at a time as a cursor over its steps. Playing opens the view through an event
 * and raises the first step; each later call for the next step raises one more, until none is left
 * and the view is closed and the caller told. The manager never waits for a step itself: whoever
 * plays it must ask for the next.
 */
#include "progression/narrative/NarrativeManager.h"

#include "frame/startup/Installer.h"

namespace game {
namespace {

// Letters are folded one byte at a time, so "Intro" matches "INTRO". The lambda takes unsigned
// char because std::tolower is undefined for negative values.
bool EqualIgnoringCase(std::string_view first, std::string_view second)
{
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(first, second, {}, lower, lower);
}

} // namespace

class NarrativeManagerInstaller
    : public ConfiguredInstaller<NarrativeManager, NarrativeGlobalConfig, "_narrativeGlobalConfig"> {};

REGISTER_TYPES(NarrativeManager, NarrativeManagerInstaller, DebugNarrative);

// The steps are built from content, not by the container, so they are injected here, before any
// can be raised.
void NarrativeManager::Construct(std::shared_ptr<NarrativeGlobalConfig> narrativeGlobalConfig, Container& container)
{
    _config = std::move(narrativeGlobalConfig);
    for (const Ref<NarrativeDialogData> dialog : _config->dialogs) {
        for (const std::shared_ptr<INarrativeStep>& step : dialog->narrativeSteps)
            container.Inject(step);
    }
}

void NarrativeManager::Play(std::string_view id, Callback callback)
{
    // The first match wins if two ids differ only in case.
    const auto found =
        std::ranges::find_if(_config->dialogs, [id](const auto& dialog) { return EqualIgnoringCase(dialog->id, id); });
    const Ref<NarrativeDialogData> dialog = found == _config->dialogs.end() ? nullptr : *found;
    if (!dialog)
        Log::Error("could not find dialog {}", id);
    // A null dialogue is passed on too, as the other overload then runs the callback.
    Play(dialog, std::move(callback));
}

void NarrativeManager::Play(Ref<NarrativeDialogData> dialog, Callback callback)
{
    if (!dialog) {
        if (callback)
            callback();
        return;
    }
    _callback = std::move(callback);
    _currentDialog = dialog;
    // The view must be open before the first step reaches it, since opening resets the stage.
    GetSystem<NarrativeEvents>().OnNarrativeView.Raise(true);
    _dialogStep = 0;
    PlayNextStep();
}

void NarrativeManager::PlayNextStep()
{
    // The index moves on before the handlers run, so a step that asks for its successor at once
    // gets the next one and not itself.
    if (_dialogStep < _currentDialog->narrativeSteps.size())
        GetSystem<NarrativeEvents>().OnStep.Raise(_currentDialog->narrativeSteps[_dialogStep++]);
    else
        Hide();
}

void NarrativeManager::Hide()
{
    // The view closes before the callback, or else it would close on a dialogue that the callback
    // starts.
    GetSystem<NarrativeEvents>().OnNarrativeView.Raise(false);
    if (const Callback callback = _callback) // a copy: it may start the next dialogue
        callback();
}

void DebugNarrative::Describe(TypeBuilder<DebugNarrative>& type)
{
    type.Method("PlayDialog", &DebugNarrative::PlayDialog);
}

} // namespace game
