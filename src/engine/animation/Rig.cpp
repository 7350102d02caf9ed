#include "engine/animation/Rig.h"

#include "engine/animation/AnimationClip.h"

namespace engine {
namespace {

using Kind = AnimatedProperty::Kind;

/// Each share rounded to the nearest whole, as `glm::round` does; most are less than half a turn, and round to a zero
/// of their own sign without a call.
Vector4 WholeTurns(const Vector4& shares)
{
    Vector4 whole;
    for (int axis = 0; axis < 4; ++axis) {
        const float share = shares[axis];
        whole[axis] = std::abs(share) < 0.5f ? std::copysign(0.0f, share) : std::round(share);
    }
    return whole;
}

Vector4 DepartureFrom(const Vector4& rest, const Vector4& value, Kind kind, bool isRelative)
{
    if (kind == Kind::Rotation) {
        // The short way round, or fading out of a spin would unwind every turn of it.
        const Vector4 turn = isRelative ? value : value - rest;
        return turn - 360.0f * WholeTurns(turn / 360.0f);
    }
    if (isRelative && kind == Kind::Position)
        return value;
    if (isRelative && kind == Kind::Scale)
        return rest * value - rest;
    return value - rest;
}

} // namespace

Rig::BoundClip Rig::Bind(const AnimationClip& clip)
{
    BoundClip bound{&clip, {}};
    for (const AnimationTrack& track : clip.Tracks()) {
        if (const auto property = AnimatedProperty::Bind(_root, track.Path(), track.What()))
            bound.tracks.push_back({.track = &track, .channel = ChannelOf(*property)});
    }
    return bound;
}

void Rig::Freeze()
{
    // Switches do not fade: a hit volume must not outlive its swing.
    for (Channel& channel : _channels)
        channel.frozen = channel.property.IsSwitch() ? Departure() : channel.current;
}

void Rig::Begin(float frozenShare)
{
    for (Channel& channel : _channels) {
        const Departure& frozen = channel.frozen;
        channel.current = frozenShare > 0.0f ? Departure{frozen.amount * frozenShare, frozen.axes} : Departure();
    }
}

void Rig::Mix(const BoundClip& bound, float time, float weight)
{
    for (const BoundTrack& keyed : bound.tracks) {
        const AnimationTrack* track = keyed.track;
        Channel& channel = _channels[keyed.channel];
        const Vector4 departure = DepartureFrom(channel.rest, track->Evaluate(time, keyed.nextKey), track->What().kind,
                                                bound.clip->IsRelative());
        channel.current.amount += departure * track->Axes() * (track->What().IsSwitch() ? 1.0f : weight);
        channel.current.axes = glm::max(channel.current.axes, track->Axes());
    }
}

void Rig::Apply()
{
    // By index: switching a part on runs game code, which may bind another clip.
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        Channel& channel = _channels[i];
        const Vector4 axes = glm::max(channel.current.axes, std::exchange(channel.appliedAxes, channel.current.axes));
        if (axes == Vector4() || !channel.property.IsAlive())
            continue;

        const AnimatedProperty property = channel.property;
        const Vector4 value = channel.rest + channel.current.amount;
        // Angles read back from a rotation need not be the ones written, so a rotation is always set whole.
        property.Set(property.GetKind() == Kind::Rotation ? value : glm::mix(property.Get(), value, axes));
    }
}

void Rig::Sample(const BoundClip& bound, float time)
{
    Begin();
    Mix(bound, time, 1.0f);
    Apply();
    for (const AnimationClip::Cue& cue : bound.clip->Cues()) {
        if (cue.isPartOfPose && cue.time <= time)
            cue.fire(_root);
    }
}

std::size_t Rig::ChannelOf(const AnimatedProperty& property)
{
    const auto index = std::ranges::find(_channels, property, &Channel::property) - _channels.begin();
    if (index == std::ssize(_channels))
        _channels.push_back({.property = property, .rest = property.Get()});
    return static_cast<std::size_t>(index);
}

} // namespace engine
