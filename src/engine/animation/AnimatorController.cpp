/*
 * Turns the text of a controller into states, transitions and conditions, and answers the
 * animators' lookups by name and index. While fields are read, `ConditionText` splits conditions
 * into alternatives, and `BehaviourText` tries the behaviours out but keeps their text.
 * `CheckStateNames` runs after loading and looks up every state name that the data mentions, so a
 * misspelt one fails there and not in the middle of play. A state's index is its place in
 * `_states`.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/math/ParseAll.h"

namespace engine {
namespace {

using Test = AnimatorCondition::Test;
using Behaviours = std::vector<std::shared_ptr<StateBehaviour>>;

// `Parse` tries these in this order, wherever they stand in the text.
constexpr std::pair<std::string_view, Test> kOperators[] = {
    {"==", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}};

std::string_view Trimmed(std::string_view text)
{
    // Only spaces are cut. For text that is all spaces the first search finds nothing, `min` turns
    // that into the full size, and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

struct ConditionText {
    static void Read(const Reader& text, AnimatorTransition::Alternatives& alternatives)
    {
        // A transition starts with one empty alternative, which holds at all times. It must go, or
        // the conditions read here would never matter.
        alternatives.clear();
        // "&&" binds tighter than "||": "A && !B || C > 2" becomes the alternatives {A, !B} and {C
        // > 2}. The separators are string views because a plain literal would be split on together
        // with its closing zero.
        for (const auto alternative : std::views::split(text.AsText(), std::string_view("||"))) {
            auto& conditions = alternatives.emplace_back();
            for (const auto condition : std::views::split(alternative, std::string_view("&&")))
                conditions.push_back(Parse(Trimmed({condition.begin(), condition.end()}), text));
        }
    }

    static AnimatorCondition Parse(std::string_view text, const Reader& place)
    {
        for (const auto& [sign, test] : kOperators) {
            if (const std::size_t at = text.find(sign); at != std::string_view::npos)
                return {Trimmed(text.substr(0, at)), test, ParseNumber(Trimmed(text.substr(at + sign.size())), place)};
        }
        // This comes after the operators, so "A != 1" never gets here. "!Agro" becomes a test for
        // equality with 0, and a bare name keeps the default test for anything but 0. A space
        // after the "!" would count as part of the name.
        if (text.starts_with('!'))
            return {text.substr(1), Test::Equal};
        return {text};
    }

    static float ParseNumber(std::string_view text, const Reader& place)
    {
        const std::optional<float> number = ParseAll<float>(text);
        // The dereference below relies on `FailExpecting` not returning.
        if (!number)
            place.FailExpecting("a number after ==, !=, < or >");
        return *number;
    }
};

/// Behaviours stay as text, from which each animator reads its own. Reading them once here reports mistakes early.
struct BehaviourText {
    static void Read(const Reader& reader, Json& text)
    {
        // The result is dropped: this reading only checks the text.
        reader.As<Behaviours>();
        text = reader.Value();
    }
};

} // namespace

REGISTER_TYPES(AnimatorController);

bool AnimatorCondition::Accepts(float value) const
{
    switch (test) {
    // The comparison is exact, which suits switches and whole numbers. A damped parameter may only
    // come near its target, so `<` or `>` fits it better.
    case Test::Equal: return value == operand;
    case Test::NotEqual: return value != operand;
    case Test::Less: return value < operand;
    case Test::Greater: return value > operand;
    }
    return false;
}

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type)
{
    type.Field<ConditionText>("when", &AnimatorTransition::when)
        .Field("after", &AnimatorTransition::after)
        .Field("fade", &AnimatorTransition::fade)
        .Shorthand("when");
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type)
{
    type.Field("clip", &AnimatorState::clip)
        .Field("mix", &AnimatorState::mix)
        .Field("speed", &AnimatorState::speed)
        .Field("fade", &AnimatorState::fade)
        .Field("to", &AnimatorState::to)
        .Field("next", &AnimatorState::next)
        .Field("final", &AnimatorState::isFinal)
        .Field<BehaviourText>("behaviours", &AnimatorState::behaviours)
        .Shorthand("clip");
}

Behaviours AnimatorState::CreateBehaviours() const
{
    // Each call reads the text anew, so animators that share a controller do not share behaviours
    // or what these remember.
    return behaviours.Is(Json::Kind::Null) ? Behaviours() : Reader(behaviours, ReadContext()).As<Behaviours>();
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type)
{
    type.Field("states", &AnimatorController::_states)
        .Field("any", &AnimatorController::_any)
        .Field("default", &AnimatorController::_default)
        .Field("fade", &AnimatorController::_fade)
        .AfterLoad(&AnimatorController::CheckStateNames);
}

std::size_t AnimatorController::IndexOf(std::string_view state) const
{
    const auto found = _states.find(state);
    if (found == _states.end())
        throw Error("The animator controller \"{}\" has no state \"{}\"", Address(), state);
    return static_cast<std::size_t>(found - _states.begin());
}

const AnimationClip* AnimatorController::FindClip(std::string_view name) const
{
    for (const auto& [stateName, state] : _states) {
        // A state without a clip is passed over even if its name matches. The first match in the
        // order of the states wins.
        if (state.clip && (state.clip->Name() == name || stateName == name))
            return state.clip.get();
    }
    return nullptr;
}

void AnimatorController::CheckStateNames() const
{
    const auto check = [this](const AnimatorTransitions& transitions) {
        for (const auto& [target, transition] : transitions)
            IndexOf(target);
    };
    // This must come first: with no default named, `DefaultState` answers 0 without looking, and
    // there would be no state at that index.
    if (_states.empty())
        throw Error("The animator controller \"{}\" has no states", Address());

    // Called only for the error that it raises if the named default does not exist.
    DefaultState();
    check(_any);
    for (const auto& [name, state] : _states) {
        check(state.to);
        if (!state.next.empty())
            IndexOf(state.next);
    }
}

} // namespace engine
