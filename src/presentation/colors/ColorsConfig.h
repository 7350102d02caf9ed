#pragma once

#include "engine/core/OrderedMap.h"
#include "frame/ScriptableNodeObject.h"
#include "frame/startup/Installer.h"
#include "presentation/effects/VFXInstance.h"

namespace game {

/// One colour scheme of enemies: their bodies, what they spill when hit, their deaths and their trails.
class ColorData {
public:
    static void Describe(TypeBuilder<ColorData>& type);

    Color TrailColor() const { return _trailColor; }
    Color HitBaseColor() const { return _hitBaseColor; }
    Color HitGlowColor() const { return _hitGlowColor; }
    Color HitCubemapColor() const { return _hitCubemapColor; }
    DeathColors Death() const;
    Color MeshMainBase() const { return _meshMainBase; }
    Color MeshMainGlow() const { return _meshMainGlow; }
    Color MeshOutlineBase() const { return _meshOutlineBase; }
    Color MeshOutlineGlow() const { return _meshOutlineGlow; }

private:
    Color _trailColor;
    Color _hitBaseColor;
    Color _hitGlowColor;
    Color _hitCubemapColor;
    Color _deathCloud;
    Color _deathDecal;
    Color _deathSpark;
    Color _deathFleshParticle;
    Color _deathFleshBase;
    Color _deathFleshGlow;
    Color _deathFleshCubemap;
    Color _meshMainBase;
    Color _meshMainGlow;
    Color _meshOutlineBase;
    Color _meshOutlineGlow;
};

/// The colour schemes that levels name by key.
class ColorsConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<ColorsConfig>& type);

    const OrderedMap<std::string, ColorData>& Colors() const { return _colors; }
    /// An error for a key that it does not hold.
    const ColorData& Scheme(std::string_view key) const;

private:
    OrderedMap<std::string, ColorData> _colors;
};

/// Makes the config itself injectable.
class ColorsConfigInstaller : public Installer {
public:
    static void Describe(TypeBuilder<ColorsConfigInstaller>& type);

    void Install(ContainerBuilder& builder) override;

private:
    std::shared_ptr<ColorsConfig> _colorsConfig;
};

} // namespace game
