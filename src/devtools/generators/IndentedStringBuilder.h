#pragma once

#include <algorithm>
#include <string>

namespace game {

/// A text that grows by lines, each at the present indent.
class IndentedStringBuilder {
public:
    explicit IndentedStringBuilder(std::string unit = "    ") : _unit(std::move(unit)) {}

    void AppendLine(std::string_view line = {});
    void IncreaseIndent() { ++_level; }
    void DecreaseIndent() { _level = std::max(0, _level - 1); }

    int IndentLevel() const { return _level; }
    std::string CurrentIndent() const;
    const std::string& ToString() const { return _text; }

private:
    std::string _unit;
    int _level = 0;
    std::string _text;
};

} // namespace game
