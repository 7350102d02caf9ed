/*
 * Builds two key lists afresh on each call, one from the constants in the header and one from
 * literals spelled out here.
 */
#include "frame/Constants.h"

namespace game::Constants {

std::vector<std::string> DataManagerKeys()
{
    return {CellsController, EnemiesSpawnController, SharkPathController,   Player,     KatanaBoy,     RageKatanaBoy,
            KunaiGirl,       RageKunaiGirl,          PlayerLevelController, CowboyGirl, RageCowboyGirl};
}

std::vector<std::string> GachaGroupsKeys()
{
    // "More Skill, Less Attack" is one key; its comma belongs to the name.
    return {"Kunai Girl Rage",   "Katana Boy Rage",    "Cowboy Girl Rage",        "Kunai Girl Skills",
            "Katana Boy Skills", "Cowboy Girl Skills", "More Skill, Less Attack", "More Rage",
            "Rage Damage",       "First Strike"};
}

} // namespace game::Constants
