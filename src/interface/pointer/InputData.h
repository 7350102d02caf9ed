#pragma once

#include "frame/data/IData.h"
#include "interface/pointer/Touch.h"

namespace game {

class Interactable;

/// Comes with every pointer event: the report, the finger's live slot and the element concerned, if any.
struct InputData : IData {
    InputData() = default;
    InputData(const game::Pointer& pointer, const game::Touch* touch, Ref<game::Interactable> interactable)
        : Pointer(pointer), Touch(touch), Interactable(interactable)
    {}

    /// Records are compared by kind alone.
    bool operator==(const InputData&) const { return true; }
    std::size_t Hash() const { return std::hash<std::string_view>()("InputData"); }

    game::Pointer Pointer;
    const game::Touch* Touch = nullptr;
    Ref<game::Interactable> Interactable;
};

} // namespace game
