/*
 * Checks enemy colours in two places, the material on the body and the trail painted into the
 * shared _TrailsMap texture. HasTrail reads that texture, where the red and green channels tell
 * the trails of two groups apart. Both tests start from an empty field, since another enemy's
 * trail would spoil the reading.
 */
#include "battle/spawning/UnitsFactory.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "frame/factories/FactoriesManager.h"
#include "presentation/colors/ColorAttributes.h"
#include "presentation/colors/ColorsConfig.h"
#include "support/game/BattleTest.h"

namespace game {

namespace {

// Looks through the whole map and is true as soon as one texel is above zero in the channel that
// the member pointer selects.
bool HasTrail(std::uint8_t Rgba::* channel)
{
    const Bitmap& map = GetSystem<RenderSystem>().Globals().GetTexture("_TrailsMap")->Pixels();
    return std::any_of(map.Data(), map.Data() + map.Width() * map.Height(),
                       [channel](const Rgba& texel) { return texel.*channel > 0; });
}

} // namespace

using EnemyColors = BattleTest;

TEST_F(EnemyColors, AReusedEnemyIsRepaintedAndItsTrailDriesUpAfterIt)
{
    LoadEmptyField();
    const Ref<Unit> slime = SpawnEnemy("Slime");
    RunSeconds(0.5f);
    EXPECT_TRUE(HasTrail(&Rgba::r));
    EXPECT_FALSE(HasTrail(&Rgba::g));

    slime->AddAttribute<EffectsTag, DeathAttribute>();
    // Long enough for the death to play out and for the slime left behind to dry up.
    RunSeconds(7);
    EXPECT_FALSE(HasTrail(&Rgba::r));

    Get<FactoriesManager>().GetFactory<UnitsFactory>()->SpawnUnit("Slime", {0, 0, 5}, kIdentity).Forget();
    // The spawn's result is dropped. That the old object is active again shows it was reused.
    ASSERT_TRUE(slime->IsActiveAndEnabled());
    slime->GetAttribute<VariablesTag, ColorKeyAttribute>()->SetValue("Teal");
    slime->GetAttribute<VariablesTag, ColorChannelAttribute>()->SetValue(ColorChannel::Color2);
    RunSeconds(0.5f);
    EXPECT_TRUE(HasTrail(&Rgba::g));
    EXPECT_EQ(slime->GetComponent<CombatTarget>()->GetRenderer()->SharedMaterial()->BaseColor(),
              Get<ColorsConfig>().Scheme("Teal").MeshMainBase());
}

TEST_F(EnemyColors, OnlyTheFirst250EnemiesLeaveTrails)
{
    LoadEmptyField();
    const Ref<Unit> first = SpawnDummy({0, 0, 5});
    // The loop adds 249 enemies to the first, which fills all 250 places. The next is the 251st
    // and the one enemy on the green channel.
    for (int i = 1; i < 250; ++i)
        Instantiate("units/enemies/slime");
    Instantiate("units/enemies/slime")
        ->GetComponent<Unit>()
        ->GetAttribute<VariablesTag, ColorChannelAttribute>()
        ->SetValue(ColorChannel::Color2);
    RunFrames(3);
    EXPECT_FALSE(HasTrail(&Rgba::g));

    // Switching one enemy off frees its place, and the 251st has taken it by the next frame.
    first->GetGameObject()->SetActive(false);
    RunFrames();
    EXPECT_TRUE(HasTrail(&Rgba::g));
}

} // namespace game
