/*
 * Runs the game in a window, starting from the loader's scene.
 */
#include "engine/platform/MainLoop.h"
#include "frame/startup/Loader.h"

int main()
{
    return engine::RunInWindow("Mergehold", game::Loader::kFirstScene);
}
