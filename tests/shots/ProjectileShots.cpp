/*
 * Fires projectiles in rows, each at a dummy of its own, and takes four pictures of them as time
 * goes on. A single shooter fires them all, row by row from the top of the screen down, before the
 * first picture.
 */
#include "battle/units/Unit.h"
#include "support/game/FiringRange.h"

namespace game {
namespace {

/// Projectiles side by side, each fired up the screen at a dummy of its own.
struct Gallery : FiringRange {
    void ShootRows(const std::string& name, const std::vector<std::vector<std::string>>& rows)
    {
        const Ref<Unit> shooter = AddShooter();
        float z = 4.5f;
        for (const std::vector<std::string>& row : rows) {
            // Splits a width of 10.5 evenly and starts half a step in: three ids give steps of 3.5
            // and x at -3.5, 0 and 3.5.
            const float spacing = 10.5f / static_cast<float>(row.size());
            float x = -5.25f + spacing / 2;
            for (const std::string& id : row) {
                const Ref<Unit> dummy = AddDummy({x, 0, z + 4.5f});
                // The rage_kunai starts at its dummy's centre, the others 4.5 short of theirs at a
                // height of 0.7.
                Fire(id, shooter, dummy, id == "rage_kunai" ? CenterOf(dummy) : Vector3(x, 0.7f, z));
                x += spacing;
            }
            z -= 7.5f;
        }
        // The waits grow, so the pictures come 0, 0.1, 0.3 and 0.6 seconds after the first one.
        for (int moment = 1; moment <= 4; ++moment) {
            SaveShot(fmt::format("{}_{}", name, moment));
            RunSeconds(0.1f * static_cast<float>(moment));
        }
    }
};

TEST(Shots, ProjectilesOfWeapons)
{
    Gallery().ShootRows("projectiles_weapons", {{"mortar_shell", "rocket", "fireball"},
                                                {"kunai", "ricochet_bullet", "minigun_bullet", "bullet"},
                                                {"rage_katana", "lightning", "rage_kunai", "rage_bullet"}});
}

TEST(Shots, ProjectilesOfSkills)
{
    Gallery().ShootRows("projectiles_skills",
                        {{"poison_flask", "saw", "trap"}, {"chakram", "snow_storm"}, {"titan_spear", "fan_of_blades"}});
}

} // namespace
} // namespace game
