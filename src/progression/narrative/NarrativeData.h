#pragma once

#include "engine/async/Async.h"
#include "frame/ScriptableNodeObject.h"

namespace game {

class NarrativeView;

/// One beat of a dialogue: speeches, or a piece of staging.
class INarrativeStep : public virtual Object {
public:
    /// Plays the step on the view. The token is cancelled when the dialogue moves on without it.
    virtual Async<> Trigger(Ref<NarrativeView> view, CancellationToken token) = 0;
};

/// One speech and the key of its voice.
struct SpeechParameters {
    static void Describe(TypeBuilder<SpeechParameters>& type);

    std::string speech;
    std::string voiceKey;
};

/// A dialogue between up to two characters.
class NarrativeDialogData : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<NarrativeDialogData>& type);

    std::string id;
    std::vector<std::shared_ptr<INarrativeStep>> narrativeSteps;
};

/// Every dialogue of the game.
class NarrativeGlobalConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<NarrativeGlobalConfig>& type);

    std::vector<std::shared_ptr<NarrativeDialogData>> dialogs;
};

} // namespace game
