/*
 * Fades a sprite between transparent and white a set number of times, then deactivates its object.
 * Enabling starts the blinking and disabling releases the instance, so the final step also hands
 * the arrow back.
 */
#include "battle/waves/DirectionArrowInstance.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

constexpr Color kStartColor{1, 1, 1, 0};

} // namespace

REGISTER_TYPES(DirectionArrowInstance);

void DirectionArrowInstance::Describe(TypeBuilder<DirectionArrowInstance>& type)
{
    type.Field("_spriteRenderer", &DirectionArrowInstance::_spriteRenderer)
        .Field("_blickTime", &DirectionArrowInstance::_blickTime)
        .Field("_blickCount", &DirectionArrowInstance::_blickCount);
}

Async<> DirectionArrowInstance::StartBlinking()
{
    const auto fadeTo = [this](Color color) {
        return TweenProperty(_spriteRenderer, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, color,
                             _blickTime / 2);
    };
    _spriteRenderer->SetColor(kStartColor);
    // One blink takes _blickTime, half for each fade. A fractional count rounds up: 2.5 gives
    // three blinks.
    for (int i = 0; static_cast<float>(i) < _blickCount; ++i)
        co_await Sequence(this)
            .Append(fadeTo(Color::White()))
            .Append(fadeTo(kStartColor))
            .WithCancellation(EnabledToken());
    GetGameObject()->SetActive(false);
}

} // namespace game
