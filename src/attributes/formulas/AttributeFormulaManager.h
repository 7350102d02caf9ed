#pragma once

#include "frame/startup/Installer.h"

namespace game {

class AttributeFormulaObject;

/// Lets every asset labelled "Formulas" read the game's services, and keeps those assets loaded.
class AttributeFormulaManager : public IInitializable {
public:
    void Construct(Container& container);

    /// The work is done in `Construct`, which the container runs before any entry point's initialise step.
    void Initialize() override {}

private:
    std::vector<std::shared_ptr<AttributeFormulaObject>> _formulas;
};

class AttributeFormulaInstaller : public EntryPointInstaller<AttributeFormulaManager> {};

} // namespace game
