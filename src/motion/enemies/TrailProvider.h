#pragma once

#include "engine/Core.h"
#include "engine/math/Color.h"
#include "presentation/colors/ColorAttributes.h"

namespace game {

class DataManager;
class IAttributable;
class MovementSpeedAttribute;
class TrailsController;

/// The point at which an enemy smears the ground: a little ahead of it, and wandering from side to side.
class TrailProvider : public Component {
public:
    static void Describe(TypeBuilder<TrailProvider>& type);
    void Construct(DataManager& dataManager) { _dataManager = &dataManager; }

    /// World x and z.
    Vector2 Position() const;
    /// Red or green, by the channel.
    Color GetColor() const;
    void SetColorChannel(ColorChannel channel) { _trailColorChanel = channel; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTrailsControllerReceiveHandler(Ref<TrailsController> controller);
    Async<> Drift(CancellationToken token);

    Ref<IAttributable> _attributable;
    ColorChannel _trailColorChanel = ColorChannel::Color1;
    float _randomOffset = 0.1f;
    Ref<MovementSpeedAttribute> _speed;
    float _offset = 0.0f;
    float _targetOffset = 0.0f;
    DataManager* _dataManager = nullptr;
    Ref<TrailsController> _trailsController;
};

} // namespace game
