/*
 * Loads the bootstrap scene in Single mode when the component starts, and lets the load run on
 * unawaited.
 */
#include "frame/startup/Loader.h"

#include "engine/Core.h"

namespace game {

REGISTER_TYPES(Loader);

void Loader::Describe(TypeBuilder<Loader>& type)
{
    type.Field("_bootstrapScene", &Loader::_bootstrapScene);
}

void Loader::Start()
{
    _bootstrapScene.LoadScene(LoadSceneMode::Single).Wait().Forget();
}

} // namespace game
