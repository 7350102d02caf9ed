#pragma once

#include "attributes/bag/IAttributable.h"

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace game {

class LevelAttribute;

/// Base of the components that show a turret's merge level on its model.
class AbstractLevelHandler : public Component {
public:
    static void Describe(TypeBuilder<AbstractLevelHandler>& type);

protected:
    void OnEnable() override;
    virtual void OnLevelChangedHandler(int level) = 0;

    Ref<LevelAttribute> _levelAttribute;

private:
    void OnDisable() override;

    Ref<IAttributable> _attributable;
};

/// Adds the parts that a turret earns with each level.
class LevelAttributeHandler : public AbstractLevelHandler {
public:
    struct Part {
        static void Describe(TypeBuilder<Part>& type);

        Ref<GameObject> object;
        float height = 0; // above its parent
    };

    static void Describe(TypeBuilder<LevelAttributeHandler>& type);

    void UpdateTurret(int level);

private:
    void OnEnable() override;
    void OnLevelChangedHandler(int level) override { UpdateTurret(level); }
    bool IsEarned(Ref<GameObject> object, int level) const;

    std::map<int, std::vector<Part>> _levelObjects;
};

/// Gives a turret another material at each level.
class LevelAttributeLegacyHandler : public AbstractLevelHandler {
public:
    static void Describe(TypeBuilder<LevelAttributeLegacyHandler>& type);

private:
    void OnEnable() override;
    void OnLevelChangedHandler(int level) override;
    Async<> ShowLevelNextFrame();

    Ref<MeshRenderer> _meshRenderer;
    std::map<int, std::shared_ptr<Material>> _materials;
};

} // namespace game
