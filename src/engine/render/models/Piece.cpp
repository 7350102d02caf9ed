/*
 * Reads and checks the pieces of a recipe, and gives each its pose and its geometry. Check runs
 * after loading and the rest relies on it: SmoothShape can take the first shape it finds set, as
 * there is at most one. Boxes and extrusions give an outline depth, spots and patches fill one,
 * and the other shapes revolve the line that Profile returns.
 */
#include "engine/render/models/Piece.h"

#include "engine/core/Error.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/models/Model.h"
#include "engine/render/models/Solids.h"

namespace engine {

namespace {

Geometry Stretched(const Geometry& geometry, Vector3 scale)
{
    return Transformed(geometry, PoseMatrix(kZero, kIdentity, scale));
}

/// A sphere, or what is left of it above a latitude.
Geometry Ball(Vector3 radii, float fromLatitude, float degrees, const Detail& detail)
{
    // The ball is made round at its largest radius and then squashed, so the tolerance still
    // holds. Radii (1, 0.5, 1) are a ball of 1 scaled by 0.5 along y.
    const float radius = std::max({radii.x, radii.y, radii.z});
    Contour profile;
    // A dome starts with a flat bottom from the axis to the rim. The arc repeats the rim point
    // with its own normal, which keeps that edge sharp.
    if (fromLatitude == 0)
        profile = OpenContour({{0, 0}, {radius, 0}}, 0, detail);
    AppendArc(profile, {}, radius, fromLatitude, 90, detail);
    return Stretched(Revolve(profile, degrees, detail), radii / radius);
}

/// A disc, or a part of one that is centred on its bottom.
Geometry Disc(Vector2 radii, float degrees, const Detail& detail)
{
    const float radius = std::max(radii.x, radii.y);
    Contour rim;
    // An arc of 90 runs from -135 to -45 degrees, and the centre is not among the points. A full
    // disc ends where it began, at the top.
    AppendArc(rim, {}, radius, -90 - degrees / 2, -90 + degrees / 2, {detail.tolerance / 2, detail.sides});
    return Stretched(Fill(rim), {radii / radius, 1});
}

Geometry Box(Vector3 size, float round, const Detail& detail)
{
    const Vector3 half = size / 2.0f;
    // No more than half the shortest side, since it rounds the front's corners and is the bevel
    // too: a box of (1, 0.2, 0.5) is rounded by 0.1 at most.
    round = std::min({round, half.x, half.y, half.z});
    const Contour front =
        ClosedContour({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, round, detail);
    return Extrude(front, size.z, round, detail);
}

} // namespace

void Extent::Describe(TypeBuilder<Extent>& type)
{
    type.Shorthand(&Extent::Read);
}

void Extent::Read(const Reader& reader)
{
    value = reader.IsNumber() ? Vector3(reader.AsFloat()) : reader.As<Vector3>();
    // Extent is also a piece's scale, and a zero there would leave a matrix that Baker cannot
    // invert.
    if (value.x * value.y * value.z == 0)
        reader.Fail("a size cannot be zero");
}

void Piece::Describe(TypeBuilder<Piece>& type)
{
    type.Field("sphere", &Piece::sphere)
        .Field("dome", &Piece::dome)
        .Field("box", &Piece::box)
        .Field("cylinder", &Piece::cylinder)
        .Field("cone", &Piece::cone)
        .Field("capsule", &Piece::capsule)
        .Field("torus", &Piece::torus)
        .Field("lathe", &Piece::lathe)
        .Field("extrude", &Piece::extrude)
        .Field("spot", &Piece::spot)
        .Field("patch", &Piece::patch)
        .Field("use", &Piece::use)
        .Field("pieces", &Piece::pieces);
    type.Field("height", &Piece::height)
        .Field("depth", &Piece::depth)
        .Field("round", &Piece::round)
        .Field("bevel", &Piece::bevel)
        .Field("arc", &Piece::arc)
        .Field("sides", &Piece::sides);
    type.Field("at", &Piece::at)
        .Field("to", &Piece::to)
        .Field("on", &Piece::on)
        .Field("rotate", &Piece::rotate)
        .Field("scale", &Piece::scale)
        .Field("repeat", &Piece::repeat)
        .Field("step", &Piece::step)
        .Field("turn", &Piece::turn)
        .Field("mirror", &Piece::mirror);
    type.Field("color", &Piece::color)
        .Field("top", &Piece::top)
        .Field("tint", &Piece::tint)
        .Field("unlit", &Piece::unlit)
        .Field("gloss", &Piece::gloss)
        .Field("outline", &Piece::outline);
    type.AfterLoad(&Piece::Check);
}

void Piece::Check()
{
    // Counts which shapes are given, not their values, so a cylinder of 0 still counts as one. A
    // piece may have a shape and pieces too, which then can stand on it.
    const int kinds = !!sphere + !!dome + !!box + !!cylinder + !!cone + !!capsule + !!torus + !lathe.empty() +
                      !extrude.empty() + !!spot + !patch.empty() + !!use;
    if (kinds > 1 || (kinds == 0 && pieces.empty()))
        throw Error("a piece needs exactly one shape, or pieces of its own");
    // With "to", the length is the distance from `at`, so two equal points are refused here as
    // well.
    if ((cylinder || cone || capsule) && Length() <= 0)
        throw Error("a cylinder, cone or capsule needs a \"height\" or a \"to\"");
    if (lathe.size() == 1 || (!extrude.empty() && extrude.size() < 3) || (!patch.empty() && patch.size() < 3))
        throw Error("too few points for a shape");
}

Matrix4 Piece::Pose() const
{
    // Shapes made from a length are centred on their origin, so the piece sits halfway: from (0,
    // 1, 0) to (0, 3, 0) is a centre at y = 2 and a profile from -1 to 1. `rotate` acts first,
    // about the piece's own axes.
    if (to)
        return PoseMatrix((at + *to) / 2.0f, FromToRotation(kUp, *to - at) * Euler(rotate), scale.value);
    return PoseMatrix(at, Euler(rotate), scale.value);
}

Geometry Piece::Shape(float tolerance) const
{
    const Geometry smooth = SmoothShape({tolerance, sides});
    // A set number of sides is meant to be seen, so the faces are made flat instead of shaded as a
    // curve.
    return sides > 0 ? Faceted(smooth) : smooth;
}

Geometry Piece::SmoothShape(const Detail& detail) const
{
    if (sphere)
        return Ball(sphere->value, -90, arc, detail);
    if (dome)
        return Ball(dome->value, 0, arc, detail);
    if (box)
        return Box(box->value, round, detail);
    if (!extrude.empty())
        return Extrude(ClosedContour(extrude, round, detail), depth, bevel, detail);
    if (spot)
        return Disc(*spot, arc, detail);
    if (!patch.empty())
        return Fill(ClosedContour(patch, round, {detail.tolerance / 2}));
    // Also reached by groups and reused models, whose profile is empty.
    return Revolve(Profile(detail), arc, detail);
}

Contour Piece::Profile(const Detail& detail) const
{
    const float half = Length() / 2;
    if (cylinder || cone) {
        // The first radius is at the bottom, the second at the top. A cone of (0.5, 0) ends in two
        // equal points, of which OpenContour drops one, leaving a tip.
        const Vector2 radii = cone ? *cone : Vector2(*cylinder);
        return OpenContour({{0, -half}, {radii.x, -half}, {radii.y, half}, {0, half}}, round, detail);
    }

    Contour profile = OpenContour(lathe, round, detail);
    // A height of 1 with radius 0.2 puts the centres at -0.3 and 0.3, so the ends reach 0.5. A
    // height below twice the radius leaves a plain sphere. The straight side is the line between
    // the two arcs.
    if (capsule) {
        // "to" gives the centres of the ends, like the joints of a limb; "height" is the whole length.
        const float shaft = to ? half : std::max(half - *capsule, 0.0f);
        AppendArc(profile, {0, -shaft}, *capsule, -90, 0, detail);
        AppendArc(profile, {0, shaft}, *capsule, 0, 90, detail);
    } else if (torus) {
        // The ring's radius is x and the tube's is y; the full turn repeats its first point and so
        // closes itself.
        AppendArc(profile, {torus->x, 0}, torus->y, 0, 360, detail);
    }
    return profile;
}

} // namespace engine
