#pragma once

#include "engine/animation/Poser.h"
#include "engine/math/Quaternion.h"

namespace engine {

/// Pulls its object from wherever animation left it toward a source, by a weight from 0 to 1.
class Constraint : public Poser {
public:
    Constraint() : Poser(Stage::Constraints) {}

    static void Describe(TypeBuilder<Constraint>& type);

    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = weight; }

protected:
    Ref<Transform> _source;
    bool _keepOffset = true; // from the source, as the two stood on waking

private:
    void OnDisable() override;
    void Pose() override;

    /// Undoes the last pull, unless somebody has placed the object since, so that pulls never add up.
    virtual void Release() = 0;
    virtual void Pull(float weight) = 0;

    float _weight = 1.0f;
    bool _isPulling = false;
};

/// Makes its object move with the source.
class PositionConstraint : public Constraint {
private:
    void Awake() override;
    void Release() override;
    void Pull(float weight) override;

    Vector3 SourcePosition() const;

    Vector3 _offset; // in the space of the object's parent
    Vector3 _free;
    Vector3 _pulled;
};

/// Makes its object turn with the source.
class RotationConstraint : public Constraint {
private:
    void Awake() override;
    void Release() override;
    void Pull(float weight) override;

    Quaternion _offset;
    Quaternion _free;
    Quaternion _pulled;
};

} // namespace engine
