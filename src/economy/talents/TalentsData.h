#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace game {

/// What is saved of the talent screen. Which talents are in force follows from the general upgrade's level alone.
class TalentsData : public virtual Object {
public:
    static void Describe(TypeBuilder<TalentsData>& type);

    float ProgressBarOffset() const { return _progressBarOffset; }
    void SetProgressBarOffset(float offset) { _progressBarOffset = offset; }

    /// The talents on show.
    const std::vector<std::string>& ActiveTalents() const { return _activeTalents; }
    void UpdateActiveTalents(std::vector<std::string> talents);

    bool IsFirstTalentReached() const { return _isFirstTalentReached; }
    void SetIsFirstTalentReached() { _isFirstTalentReached = true; }

    /// What is left of the countdown past the end of the path.
    int LastSteps() const { return _lastSteps; }
    void SetLastSteps(int steps) { _lastSteps = steps; }

private:
    float _progressBarOffset = 0;
    std::vector<std::string> _activeTalents;
    bool _isFirstTalentReached = false;
    int _lastSteps = 0;
};

} // namespace game
