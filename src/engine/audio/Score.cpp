/*
 * Reads lines of written music into notes with a start and a length in steps. Lines split into
 * bars, bars into words, and every word moves the score on by one step, whatever it adds.
 */
#include "engine/audio/Score.h"

#include "engine/core/Error.h"

#include <cmath>
#include <sstream>

namespace engine {
namespace {

constexpr float kSoftStroke = 0.45f;

float ParsePitch(const std::string& name)
{
    constexpr std::string_view kLetters = "c d ef g a b"; // each at its semitone
    constexpr std::string_view kAccidentals = "b #";
    constexpr int kSemitonesToA4 = 4 * 12 + 9;

    const size_t letter = name.size() == 2 || name.size() == 3 ? kLetters.find(name.front()) : std::string::npos;
    const size_t accidental = name.size() == 3 ? kAccidentals.find(name[1]) : 1;
    if (letter == std::string::npos || accidental == std::string::npos || name.back() < '0' || name.back() > '8')
        throw Error("'{}' is not a note", name);
    // The index in kAccidentals minus one gives -1, 0 or 1. For bb3 that makes 36 + 11 - 1 = 46,
    // eleven semitones below a4's 57: about 233 Hz.
    const int semitone = (name.back() - '0') * 12 + static_cast<int>(letter + accidental) - 1;
    return kConcertPitch * std::exp2(static_cast<float>(semitone - kSemitonesToA4) / 12);
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        // Repeated spaces and a bar line at either end add nothing.
        if (!piece.empty())
            pieces.push_back(piece);
    }
    return pieces;
}

void AddStep(Score& score, const std::string& word)
{
    if (word == "-") {
        for (Note& note : score.notes) {
            // Holds every note that sounds right up to this step, so a whole chord grows. In "c4 -
            // . -" the note gets length 2, and the last word finds nothing to hold.
            if (note.step + note.length == score.steps)
                ++note.length;
        }
    } else if (word == "x" || word == "o") {
        score.notes.push_back({.volume = word == "x" ? 1 : kSoftStroke, .step = score.steps});
    } else if (word != ".") {
        for (const std::string& name : Split(word, '+'))
            score.notes.push_back({.pitch = ParsePitch(name), .step = score.steps});
    }
    ++score.steps;
}

} // namespace

Score Score::Parse(std::span<const std::string> lines)
{
    Score score;
    // Kept across lines, so all bars of a track must match the first.
    size_t barLength = 0;
    for (const std::string& line : lines) {
        for (const std::string& bar : Split(line, '|')) {
            const std::vector<std::string> words = Split(bar, ' ');
            if (barLength != 0 && words.size() != barLength)
                throw Error("The bar '{}' has {} steps, the ones before it {}", bar, words.size(), barLength);
            barLength = words.size();
            for (const std::string& word : words)
                AddStep(score, word);
        }
    }
    return score;
}

} // namespace engine
