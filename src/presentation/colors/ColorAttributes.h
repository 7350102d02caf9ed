#pragma once

#include "attributes/values/AbstractValueAttribute.h"

namespace game {

/// Which of a level's two colour schemes an enemy wears, and so which channel of the ground trails it draws into.
enum class ColorChannel { Color1, Color2 };

class ColorChannelAttribute : public AbstractValueAttribute<ColorChannel> {};

/// The key of an enemy's scheme in the `ColorsConfig`.
class ColorKeyAttribute : public AbstractValueAttribute<std::string, Updates::OnChange> {};

} // namespace game
