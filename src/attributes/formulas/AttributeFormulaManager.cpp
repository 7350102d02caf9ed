#include "attributes/formulas/AttributeFormulaManager.h"

#include "attributes/formulas/AttributeFormulaObject.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(AttributeFormulaManager, AttributeFormulaInstaller);

void AttributeFormulaManager::Construct(Container& container)
{
    _formulas = GetSystem<Assets>().LoadLabel<AttributeFormulaObject>("Formulas");
    for (const auto& formula : _formulas)
        formula->SetResolver(&container);
}

} // namespace game
