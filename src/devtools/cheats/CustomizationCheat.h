/*
 * Declares a component that joins a slot id held as data with an option id given per call, and
 * passes both to a manager it does not own.
 */
#pragma once

#include "engine/scene/Component.h"

namespace game {

class CustomizationsManager;

/// Chooses a cosmetic slot's option by hand.
class CustomizationCheat : public Component {
public:
    static void Describe(TypeBuilder<CustomizationCheat>& type);
    void Construct(CustomizationsManager& customizationsManager) { _customizationsManager = &customizationsManager; }

    void Choose(const std::string& optionId);

private:
    std::string _customizationDataId;
    CustomizationsManager* _customizationsManager = nullptr;
};

} // namespace game
