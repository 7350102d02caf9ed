#pragma once

#include "engine/Core.h"
#include "progression/narrative/NarrativeData.h"

namespace engine {
class Container;
}

namespace game {

/// How the manager reaches the dialogue view, in whichever scene it is.
class NarrativeEvents : public System {
public:
    Event<bool> OnNarrativeView;
    Event<Ref<INarrativeStep>> OnStep;
};

/// Plays dialogues: opens the view, hands it one step at a time, closes it and calls back.
class NarrativeManager : public virtual Object {
public:
    using Callback = std::function<void()>;

    void Construct(std::shared_ptr<NarrativeGlobalConfig> narrativeGlobalConfig, Container& container);

    const NarrativeGlobalConfig& Config() const { return *_config; }

    /// The id's case does not matter. Without such a dialogue the callback runs at once.
    void Play(std::string_view id, Callback callback = {});
    /// Replaces a dialogue that is still playing, whose callback then never runs.
    void Play(Ref<NarrativeDialogData> dialog, Callback callback = {});
    void PlayNextStep();
    void Hide();

private:
    std::shared_ptr<NarrativeGlobalConfig> _config;
    Callback _callback;
    Ref<NarrativeDialogData> _currentDialog;
    std::size_t _dialogStep = 0;
};

/// Plays a dialogue from a callback list, for trying it out.
class DebugNarrative : public Component {
public:
    static void Describe(TypeBuilder<DebugNarrative>& type);
    void Construct(NarrativeManager& narrativeManager) { _narrativeManager = &narrativeManager; }

    void PlayDialog(const std::string& id) { _narrativeManager->Play(id); }

private:
    NarrativeManager* _narrativeManager = nullptr;
};

} // namespace game
