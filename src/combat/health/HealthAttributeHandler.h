#pragma once

#include "attributes/handlers/AttributeHandler.h"

namespace engine {
class Mesh;
class MeshFilter;
} // namespace engine

namespace game {

class HealthAttribute;

/// Marks a unit dead when its health runs out, and heals it for its next life when it is put away.
class HealthAttributeHandler : public AttributeHandler {
public:
    static void Describe(TypeBuilder<HealthAttributeHandler>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<HealthAttribute> _healthAttribute; // the unit's when none is given

private:
    void HandleDamageTaking();
};

/// Shows a blocker cracked from half health until it is whole again.
class BlockerHealthAttributeHandler : public HealthAttributeHandler {
public:
    static void Describe(TypeBuilder<BlockerHealthAttributeHandler>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleBlockerHealthChange(float value);

    Ref<MeshFilter> _meshDisplay;
    std::shared_ptr<Mesh> _healthyMesh;
    std::shared_ptr<Mesh> _damagedMesh;
};

} // namespace game
