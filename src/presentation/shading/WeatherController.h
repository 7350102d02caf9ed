#pragma once

#include "engine/Core.h"

namespace game {

/// Tells the plants' shaders of the wind, which blows the way this object faces.
class WeatherController : public Component {
public:
    static void Describe(TypeBuilder<WeatherController>& type);

    void UpdateParameters();

private:
    void Awake() override { UpdateParameters(); }
    void Update() override;

    float _speed = 5;
    float _treeSwayStutterInfluence = 0.2f;
    float _treeSwayStutter = 0.5f;
    float _treeSwaySpeed = 1;
    float _treeSwayDisp = 0.75f;
    float _branchesDisp = 0.025f;
    float _leavesWiggleDisp = 0.1f;
    float _leavesWiggleSpeed = 1.75f;
    Vector3 _direction; // as last published
};

} // namespace game
