#pragma once

#include "engine/Core.h"

namespace engine {
class Renderer;
}

namespace game {

/// Gives figures a pulsing rim of light while a clip holds `isPulse`.
class Fresnel : public Component {
public:
    static void Describe(TypeBuilder<Fresnel>& type);

    void SetFresnel() { Switch(_isPulse); }
    void FresnelEnabled() { Switch(true); }

private:
    void Start() override { SetFresnel(); }
    void Update() override;
    void Switch(bool isOn) const;

    std::vector<Ref<Renderer>> _renderer;
    bool _isPulse = false;
    bool _previousPulse = false;
};

} // namespace game
