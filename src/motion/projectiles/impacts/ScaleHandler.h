#pragma once

#include "attributes/handlers/AttributeHandler.h"

namespace game {

class FloatAttribute;

/// Sizes a part of its owner to the explosion radius, or else to the attack distance, once that is known.
class ScaleHandler : public AttributeHandler {
public:
    static void Describe(TypeBuilder<ScaleHandler>& type);

private:
    void OnEnable() override;
    Async<> TryToScale();
    Ref<FloatAttribute> FindRadius() const;

    Ref<Transform> _scaleTransform;
};

} // namespace game
