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

    float speed = 5;
    float treeSwayStutterInfluence = 0.2f;
    float treeSwayStutter = 0.5f;
    float treeSwaySpeed = 1;
    float treeSwayDisp = 0.75f;
    float branchesDisp = 0.025f;
    float leavesWiggleDisp = 0.1f;
    float leavesWiggleSpeed = 1.75f;
    Vector3 _direction; // as last published
};

} // namespace game
