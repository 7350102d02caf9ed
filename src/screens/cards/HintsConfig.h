#pragma once

#include "frame/ScriptableNodeObject.h"

namespace game {

/// The hints that the card screens show, one per opening, in order.
class HintsConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<HintsConfig>& type) { type.Field("_hints", &HintsConfig::_hints); }

    const std::vector<std::string>& Hints() const { return _hints; }

private:
    std::vector<std::string> _hints;
};

} // namespace game
