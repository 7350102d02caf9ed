/*
 * Loads a clip from its data and merges what happens at single moments into one list in order of
 * time. Fields made of numbers become tracks that can be blended, while others, such as sprites,
 * become cues that set the field outright. Text events and method calls become cues as well. Cues
 * look up their target on the model each time they fire, so the clip holds no object and can serve
 * several models.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/IAnimatable.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/Json.h"

namespace engine {
namespace {

using Cue = AnimationClip::Cue;

// Refuses an entry with fewer than two parts or more than the given most, so callers may read the
// first two unchecked.
std::vector<Reader> ReadParts(const Reader& entry, std::size_t most, std::string_view form)
{
    std::vector<Reader> parts = entry.Elements();
    if (parts.size() < 2 || parts.size() > most)
        entry.FailExpecting(form);
    return parts;
}

// The component is searched for at each firing, and a model without it is passed over.
auto OnComponent(const MemberPath& path, Method::Call call)
{
    return [path, call = std::move(call)](GameObject& root) {
        if (Component* component = path.FindComponent(root))
            call(*component);
    };
}

// The path must name a component with this field; tracks whose description comes back empty fulfil
// that.
Cue ReadSteppedKey(const Reader& key, const MemberPath& path)
{
    const std::vector<Reader> parts = ReadParts(key, 2, "[time, value]");
    const Field* field = path.component->FindField(path.member);
    const auto set = [field, value = parts[1].Value()](Object& component) {
        // The kept value is decoded anew at each firing, straight into the field of the component
        // found.
        field->read(Reader(value, ReadContext()), field->AddressIn(component));
        if (auto* listener = Cast<IAnimatable>(&component))
            listener->OnAnimated();
    };
    return {parts[0].AsFloat(), OnComponent(path, set), true};
}

struct EventList {
    static void Read(const Reader& entries, std::vector<Cue>& cues)
    {
        for (const Reader& entry : entries.Elements()) {
            const std::vector<Reader> parts = ReadParts(entry, 2, "[time, text]");
            const AnimationEvent event{parts[0].AsFloat(), parts[1].AsText()};
            cues.push_back({event.time, [event](GameObject& root) { Announce(root, event); }});
        }
    }

    static void Announce(GameObject& root, const AnimationEvent& event)
    {
        // An earlier listener may destroy a later one while it handles the event, so each
        // reference is tested just before its call.
        for (const Ref<IAnimationEventListener>& listener : root.GetComponents<IAnimationEventListener>()) {
            if (listener)
                listener->ReceiveEvent(event);
        }
    }
};

struct CallList {
    static void Read(const Reader& entries, std::vector<Cue>& cues)
    {
        for (const Reader& entry : entries.Elements()) {
            const std::vector<Reader> parts = ReadParts(entry, 3, "[time, \"Part:Component.Method\", argument]");
            const MemberPath path = MemberPath::Read(parts[1]);
            // The method is looked up and bound while loading, so a misspelt name shows up then
            // and not in the middle of play.
            const Method* method = path.component ? path.component->FindMethod(path.member) : nullptr;
            if (!method)
                entry.Fail(fmt::format("unknown method \"{}\"", parts[1].AsText()));
            // Null when the entry has two parts, which tells the binding that no argument was
            // given.
            const Reader* argument = parts.size() > 2 ? &parts[2] : nullptr;
            cues.push_back({parts[0].AsFloat(), OnComponent(path, method->bind(argument))});
        }
    }
};

} // namespace

REGISTER_TYPES(AnimationClip);

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type)
{
    type.Field("length", &AnimationClip::_length)
        .Field("loop", &AnimationClip::_isLooping)
        .Field("relative", &AnimationClip::_isRelative)
        .Field<TrackList>("tracks", &AnimationClip::_tracks)
        .Field<EventList>("events", &AnimationClip::_events)
        .Field<CallList>("calls", &AnimationClip::_calls)
        .AfterLoad(&AnimationClip::OnLoaded);
}

float AnimationClip::TimeAfter(float elapsed) const
{
    // With a length of 2, an elapsed 5 shows moment 1 when looping and holds at 2 otherwise. The
    // test for a positive length keeps Repeat from dividing by zero.
    return _isLooping && _length > 0.0f ? Repeat(elapsed, _length) : std::min(elapsed, _length);
}

void AnimationClip::Sample(GameObject& root, float time) const
{
    Rig rig(root);
    rig.Sample(rig.Bind(*this), time);
}

void AnimationClip::TrackList::Read(const Reader& tracks, TrackList& list)
{
    for (const Reader& keys : tracks.Members()) {
        const MemberPath path = MemberPath::Read(keys.Key());
        // A description exists for poses, switches and number fields; what is left has one cue
        // made for each key.
        if (const auto what = AnimatedProperty::Description::Of(path, keys)) {
            list.keyed.emplace_back(keys, path, *what);
            continue;
        }
        for (const Reader& key : keys.Elements())
            list.stepped.push_back(ReadSteppedKey(key, path));
    }
}

void AnimationClip::OnLoaded()
{
    // The sort is stable, so this order decides between cues of the same time: fields are set
    // first, then methods are called, then events are announced.
    for (std::vector<Cue>* cues : {&_tracks.stepped, &_calls, &_events})
        std::ranges::move(std::exchange(*cues, {}), std::back_inserter(_cues));
    std::ranges::stable_sort(_cues, {}, &Cue::time);

    // A given length stands even if keys lie beyond it. Otherwise a last cue at 1.2 and a track
    // ending at 1.5 give 1.5.
    if (_length > 0.0f)
        return;
    _length = _cues.empty() ? 0.0f : _cues.back().time;
    for (const AnimationTrack& track : _tracks.keyed)
        _length = std::max(_length, track.EndTime());
}

} // namespace engine
