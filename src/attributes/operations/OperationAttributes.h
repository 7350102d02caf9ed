#pragma once

#include "attributes/values/AbstractValueAttribute.h"

namespace game {

class OperationsController;

/// Names the operation set of a card, passive or talent.
class OperationSetIdAttribute : public AbstractValueAttribute<std::string, Updates::OnMergedChange> {};

/// Leads from a unit's bag to its operations controller.
class OperationsControllerAttribute : public AbstractValueAttribute<Ref<OperationsController>> {};

} // namespace game
