#pragma once

#include "frame/ScriptableNodeObject.h"

namespace game {

/// One lesson: the ids of its steps, in order.
class TutorialSequence : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<TutorialSequence>& type);

    const std::string& Id() const { return _id; }
    const std::vector<std::string>& TutorialSteps() const { return _tutorialSteps; }

    /// Empty after the last step, and for an id that is not a step.
    std::string GetNextStep(std::string_view id) const;

private:
    std::string _id;
    std::vector<std::string> _tutorialSteps;
};

/// The lessons of the game.
class TutorialConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<TutorialConfig>& type);

    const std::string& TutorialDatabaseKey() const { return _tutorialDatabaseKey; }
    const std::vector<std::shared_ptr<TutorialSequence>>& TutorialSequences() const { return _tutorialSequences; }

private:
    std::string _tutorialDatabaseKey;
    std::vector<std::shared_ptr<TutorialSequence>> _tutorialSequences;
};

} // namespace game
