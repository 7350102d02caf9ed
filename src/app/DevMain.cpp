#include "engine/platform/MainLoop.h"

int main()
{
    // Its own name gives it its own saves: no cheat touches the player's.
    return engine::RunInWindow("Mergehold Dev", "dev/loader");
}
