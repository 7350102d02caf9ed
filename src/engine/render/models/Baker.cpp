/*
 * Walks a tree of pieces and bakes each copy into one mesh: a coloured surface, and a hull made
 * from the outlined solids. Add hands every copy to AddCopy, which bakes the piece itself and then
 * calls Add for the pieces inside it. Scope goes down by value, so a change of transform, paint or
 * support reaches what is inside a piece but not its siblings; only the list of coats is shared,
 * by all that lies on one support. Finish comes last, since it moves the mesh out.
 */
#include "engine/render/models/Baker.h"

#include "engine/core/Error.h"
#include "engine/render/models/Model.h"
#include "engine/render/models/Solids.h"

namespace engine {

namespace {

/// The same at every level of detail, so that a face does not shift between them.
constexpr float kSupportTolerance = 0.004f;
constexpr float kPaintLift = 0.008f;
/// How far paint may dip into the curve beneath it; shaders draw each layer nearer the camera by about as much.
constexpr float kPaintSag = 0.02f;
/// The height at which a hull vertex counts as clear of the ground; "shaders/outline" has the same.
constexpr float kClearOfGround = 0.25f;

std::uint8_t Flag(bool isSet)
{
    return isSet ? 255 : 0;
}

float LargestScale(const Matrix4& matrix)
{
    return std::max({Length(matrix[0]), Length(matrix[1]), Length(matrix[2])});
}

/// Each copy is turned and then moved a step further than the last; with neither given they make a ring.
Matrix4 PoseOfCopy(const Piece& piece, int copy)
{
    // Six copies with neither step nor turn stand 60 degrees apart. A step alone makes a straight
    // row. Copy 0 stays in place, as both are multiplied by its number.
    const Vector3 ring = IsZero(piece.step) ? kUp * 360.0f / static_cast<float>(piece.repeat) : kZero;
    const auto times = static_cast<float>(copy);
    return PoseMatrix(piece.step * times, Euler(piece.turn.value_or(ring) * times));
}

/// What reaches below the ground anyway counts as clear of it.
void NoteHeight(MeshVertex& vertex)
{
    const float height = vertex.position.y < -0.01f ? 1 : vertex.position.y / kClearOfGround;
    vertex.finish.a = Rgba::From(Color().WithAlpha(height)).a;
}

} // namespace

void Baker::Add(const std::vector<Piece>& pieces, const Matrix4& toModel)
{
    Add(pieces, Scope{.toModel = toModel, .paint = {}, .toSupport = {}});
}

MeshLevel Baker::Finish(Vector3 pivot)
{
    // Heights count from the model's ground at y = 0, so they are noted before the pivot is taken
    // off. A vertex at y = 0.1 gets 0.4.
    std::ranges::for_each(_level.hull.vertices, NoteHeight);
    for (Geometry* geometry : {&_level.surface, &_level.hull}) {
        for (MeshVertex& vertex : geometry->vertices)
            vertex.position -= pivot;
    }
    return std::move(_level);
}

void Baker::Add(const std::vector<Piece>& pieces, const Scope& scope)
{
    for (const Piece& piece : pieces) {
        const Matrix4 pose = piece.on ? Standpoint(*piece.on, scope) * piece.Pose() : piece.Pose();
        for (int copy = 0; copy < piece.repeat; ++copy) {
            // With the copy's pose on the left, copies turn about the parent's origin, not the
            // piece's own. The mirror image likewise lies across the parent's x = 0.
            const Matrix4 placed = PoseOfCopy(piece, copy) * pose;
            AddCopy(piece, scope, placed);
            if (piece.mirror)
                AddCopy(piece, scope, kMirror * placed);
        }
    }
}

void Baker::AddCopy(const Piece& piece, Scope scope, const Matrix4& pose)
{
    scope.toModel *= pose;
    scope.toSupport *= pose;
    scope.paint = PaintOf(piece, scope.paint);
    if (piece.use)
        AddModel(piece, scope);
    else
        AddShape(piece, scope);
    if (piece.pieces.empty())
        return;

    const Geometry support = piece.IsPaintedOn() ? Geometry() : piece.Shape(kSupportTolerance);
    std::vector<Coat> coats;
    // Groups, reused models and painted pieces offer no surface, so whatever is inside them keeps
    // the support and coats from further out.
    if (!support.indices.empty()) {
        // Both pointers are to locals that outlive the recursive Add below. The support is in this
        // piece's own space, so toSupport starts afresh.
        scope.support = &support;
        scope.toSupport = {};
        scope.coats = &coats;
    }
    Add(piece.pieces, scope);
}

void Baker::AddModel(const Piece& piece, Scope scope)
{
    // A tinted piece inside keeps its flag only if every model on the way down was itself placed
    // as tinted. It is multiplied by the placing piece's colour, else by the tint from outside if
    // that piece is tinted, else by the model's own.
    scope.keepsTint = scope.keepsTint && scope.paint.isTinted;
    scope.tint = piece.color.value_or(scope.paint.isTinted ? scope.tint : piece.use->TintColor());
    scope.paint = {.isOutlined = scope.paint.isOutlined};
    const Matrix4 toModel = scope.toModel;
    for (const auto& part : piece.use->Parts()) {
        scope.toModel = toModel * part->Flip();
        Add(part->Pieces(), scope);
    }
}

void Baker::AddShape(const Piece& piece, const Scope& scope)
{
    // The tolerance applies to the finished model, so a piece scaled up by 2 is cut with half of
    // it.
    Geometry shape = piece.Shape(_tolerance / LargestScale(scope.toModel));
    std::uint8_t layer = 0;
    if (piece.IsPaintedOn() && scope.support) {
        shape = Draped(shape, scope);
        layer = AddCoat(*scope.coats, shape.GetBounds().Transformed(scope.toSupport));
    }

    const Paint& paint = scope.paint;
    const Bounds bounds = shape.GetBounds();
    for (MeshVertex& vertex : shape.vertices) {
        const float rise = InverseLerp(bounds.Min().y, bounds.Max().y, vertex.position.y);
        const Color color = Lerp(paint.color, piece.top.value_or(paint.color), rise);
        vertex.color = Rgba::From(paint.isTinted ? color * scope.tint : color);
        vertex.finish = {Flag(paint.isTinted && scope.keepsTint), Flag(paint.isUnlit), Flag(paint.isGlossy), layer};
    }

    shape = Transformed(shape, scope.toModel);
    _level.surface.Append(shape, {});
    if (paint.isOutlined && !piece.IsPaintedOn())
        _level.hull.Append(HullOf(shape), {});
}

Baker::Paint Baker::PaintOf(const Piece& piece, const Paint& inherited)
{
    // Naming a colour drops the inherited tint, unlit and gloss but not the outline. A red piece
    // in a tinted group is untinted unless it sets tint itself.
    const Paint base = piece.color ? Paint{.color = *piece.color, .isOutlined = inherited.isOutlined} : inherited;
    return {base.color, piece.tint.value_or(base.isTinted), piece.unlit.value_or(base.isUnlit),
            piece.gloss.value_or(base.isGlossy), piece.outline.value_or(base.isOutlined)};
}

Matrix4 Baker::Standpoint(Vector2 degrees, const Scope& scope)
{
    const Vector3 direction = Euler(-degrees.y, degrees.x, 0) * kForward;
    const auto hit =
        scope.support ? OutermostHit(*scope.support, {scope.support->GetBounds().center, direction}) : std::nullopt;
    if (!hit)
        throw Error("A piece \"on\" [{}, {}] finds no surface of the piece around it", degrees.x, degrees.y);
    const Vector3 up = Euler(-degrees.y, degrees.x, 0) * kUp;
    // AddCopy multiplies toSupport by this pose, so the inverse cancels out and the piece lands on
    // the hit with its forward axis along the normal.
    return glm::inverse(scope.toSupport) * PoseMatrix(hit->position, LookRotation(hit->normal, up));
}

std::uint8_t Baker::AddCoat(std::vector<Coat>& coats, const Bounds& bounds)
{
    // Only boxes are compared, in the support's space. A first coat gets 1, a second overlapping
    // it 2, and a third clear of both 1 again.
    std::uint8_t beneath = 0;
    for (const Coat& coat : coats) {
        if (coat.bounds.Intersects(bounds))
            beneath = std::max(beneath, coat.layer);
    }
    coats.push_back({bounds, ++beneath});
    return beneath;
}

Geometry Baker::Draped(const Geometry& flat, const Scope& scope)
{
    // A triangle's sides are chords of the curve beneath: keep them too short to dip into it.
    const Vector3 extents = scope.support->GetBounds().Extents();
    // A chord of length s sags by s * s / 8r, with the largest extent as r. At 0.5 a side may be
    // 0.28 long, so paint of size 1 needs log2(3.5) = 1.8, rounded up to 2 cuts. Small paint gives
    // zero or less and is not cut.
    const float longestSide = std::sqrt(8 * kPaintSag * std::max({extents.x, extents.y, extents.z}));
    Geometry draped = Transformed(flat, scope.toSupport);
    const Vector3 size = flat.GetBounds().size * LargestScale(scope.toSupport);
    const int cuts = std::min(CeilToInt(std::log2(std::max(size.x, size.y) / longestSide)), 2);
    for (int cut = 0; cut < cuts; ++cut)
        draped = Subdivided(draped);

    const Vector3 outwards = MultiplyVector(scope.toSupport, kForward);
    for (MeshVertex& vertex : draped.vertices) {
        // A vertex whose ray misses the support keeps its place in the flat shape.
        if (const auto hit = OutermostHit(*scope.support, {vertex.position, outwards})) {
            vertex.position = hit->position + hit->normal * kPaintLift;
            vertex.normal = hit->normal;
        }
    }
    return Transformed(draped, glm::inverse(scope.toSupport));
}

} // namespace engine
