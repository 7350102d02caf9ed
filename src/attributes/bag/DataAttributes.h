#pragma once

namespace game {

class IAttributable;

/// Gives a spawned object its data's values for everything but the static and dynamic attributes.
/// The object keeps its own attribute objects and gets copies of those that it lacks.
void CopyDataAttributes(const IAttributable& data, IAttributable& instance);

} // namespace game
