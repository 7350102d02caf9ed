/*
 * Finds the wanted part in a loaded template's own prototype, without instantiating it.
 */
#include "frame/assets/ComponentReference.h"

#include "engine/assets/Template.h"

namespace game {

Ref<Object> LoadedPart(const LoadHandle& load, const Type& wanted)
{
    if (const std::shared_ptr<Template> loaded = load.Result<Template>())
        return FindPart(loaded->Prototype(), wanted);
    return nullptr;
}

} // namespace game
