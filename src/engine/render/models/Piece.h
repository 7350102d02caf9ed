#pragma once

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/models/Contour.h"

namespace engine {

class Model;
class Reader;
template <class T>
class TypeBuilder;

/// A size along each axis; content may give one number for all three.
struct Extent {
    static void Describe(TypeBuilder<Extent>& type);
    void Read(const Reader& reader);

    Vector3 value = kOne;
};

/// One line of a model's recipe: a coloured primitive, another model, or a group. docs/art.md explains the fields.
struct Piece {
    static void Describe(TypeBuilder<Piece>& type);

    /// Where the piece stands among its siblings, before `on`, `repeat` and `mirror`.
    Matrix4 Pose() const;
    /// Around the piece's own origin; empty for a group.
    Geometry Shape(float tolerance) const;
    bool IsPaintedOn() const { return spot || !patch.empty(); }

    std::optional<Extent> sphere;
    std::optional<Extent> dome;
    std::optional<Extent> box;
    std::optional<float> cylinder;
    std::optional<Vector2> cone;
    std::optional<float> capsule;
    std::optional<Vector2> torus;
    std::vector<Vector2> lathe;
    std::vector<Vector2> extrude;
    std::optional<Vector2> spot;
    std::vector<Vector2> patch;
    std::shared_ptr<Model> use;
    std::vector<Piece> pieces;

    float height = 0;
    float depth = 0.1f;
    float round = 0;
    float bevel = 0;
    float arc = 360;
    int sides = 0;

    Vector3 at;
    std::optional<Vector3> to;
    std::optional<Vector2> on;
    Vector3 rotate;
    Extent scale;
    int repeat = 1;
    Vector3 step;
    std::optional<Vector3> turn;
    bool mirror = false;

    std::optional<Color> color;
    std::optional<Color> top;
    std::optional<bool> tint;
    std::optional<bool> unlit;
    std::optional<bool> gloss;
    std::optional<bool> outline;

private:
    void Check();
    Geometry SmoothShape(const Detail& detail) const;
    Contour Profile(const Detail& detail) const;
    float Length() const { return to ? Distance(at, *to) : height; }
};

} // namespace engine
