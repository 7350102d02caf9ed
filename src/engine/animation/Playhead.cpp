/*
 * Tracks how far a clip has played and which of its cues have fired, both counted on across laps.
 */
#include "engine/animation/Playhead.h"

#include "engine/animation/AnimationClip.h"

namespace engine {

Playhead::Playhead(const AnimationClip& clip, float time) : _clip(&clip), _elapsed(clip.TimeAfter(time))
{
    // Cues before the start count as fired; one exactly at the start is still to come.
    _firedCues = std::ranges::count_if(clip.Cues(), [this](const auto& cue) { return cue.time < _elapsed; });
}

float Playhead::Time() const
{
    return _clip ? _clip->TimeAfter(_elapsed) : 0.0f;
}

float Playhead::Progress() const
{
    return _clip && _clip->Length() > 0.0f ? _elapsed / _clip->Length() : 1.0f;
}

bool Playhead::FireNextCue(GameObject& root)
{
    if (!_clip || _clip->Cues().empty())
        return false;

    // With 3 cues and 4 fired, this is lap 1 and cue 1. At 0.5 in a clip of 2 seconds, it is due
    // at 2.5.
    const std::size_t lap = _firedCues / _clip->Cues().size();
    const AnimationClip::Cue& cue = _clip->Cues()[_firedCues % _clip->Cues().size()];
    const bool repeats = _clip->IsLooping() && _clip->Length() > 0.0f;
    if ((lap > 0 && !repeats) || static_cast<float>(lap) * _clip->Length() + cue.time > _elapsed)
        return false;

    // Counted before it fires, since the cue may restart this playhead.
    ++_firedCues;
    cue.fire(root);
    return true;
}

} // namespace engine
