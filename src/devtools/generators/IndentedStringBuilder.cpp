/*
 * Puts the current indent before each line, but leaves empty lines bare.
 */
#include "devtools/generators/IndentedStringBuilder.h"

namespace game {

void IndentedStringBuilder::AppendLine(std::string_view line)
{
    if (!line.empty())
        _text.append(CurrentIndent()).append(line);
    _text += '\n';
}

std::string IndentedStringBuilder::CurrentIndent() const
{
    // Repeats the unit's first character: four spaces at level 2 give eight.
    return _unit.empty() ? std::string() : std::string(_unit.size() * _level, _unit.front());
}

} // namespace game
