#pragma once

namespace game {

/// The avatar that the player chose. Saves hold its number.
enum class AvatarGender { Boy, Girl };

} // namespace game
