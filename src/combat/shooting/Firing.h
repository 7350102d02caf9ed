#pragma once

#include "attributes/bag/IAttributable.h"
#include "combat/effects/EffectAttributes.h"

// The steps that weapons, combat controllers and firing patterns have in common.
namespace game {

class DataManager;
class FloatAttribute;
class Unit;
class UnitsManager;

/// Whether a shot or a reload is under way.
bool IsBusy(const IAttributable& shooter);
void RefreshIfRequired(IAttributable& shooter);

/// Waits until the interval, which may change meanwhile, has passed since a moment of game time.
/// It does not yield if that has already happened.
Async<> WaitOut(Ref<FloatAttribute> interval, double since);

/// Awaits a shot, and logs its error instead of passing it on, so that a failure cannot jam the shooter.
Async<bool> Succeeds(Async<> shot);

/// The unit that a skill belongs to; null if it has not been published.
Ref<Unit> FindParentUnit(const IAttributable& skill, const UnitsManager& units, DataManager& data);

} // namespace game
