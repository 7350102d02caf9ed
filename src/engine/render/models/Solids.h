#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/models/Contour.h"

namespace engine {

/// Turns a contour of (radius, height) about the y axis. Part of a turn is centred on +z.
Geometry Revolve(const Contour& profile, float degrees, const Detail& detail);
/// Gives a closed contour a thickness along z, with its front and back edges rounded by `bevel`.
Geometry Extrude(const Contour& outline, float depth, float bevel, const Detail& detail);
/// The inside of a closed contour, facing +z.
Geometry Fill(const Contour& outline);

/// Moves a geometry, keeping its normals true and of unit length.
Geometry Transformed(const Geometry& geometry, const Matrix4& matrix);
/// Gives every triangle the normal of its own plane.
Geometry Faceted(const Geometry& geometry);
/// Cuts every triangle into four.
Geometry Subdivided(const Geometry& geometry);
/// Joins the vertices that share a place, so that pushing them out along their normals opens no cracks.
Geometry HullOf(const Geometry& surface);

/// The last place where a line leaves the surface, with the normal there.
std::optional<MeshVertex> OutermostHit(const Geometry& surface, const Ray& line);

} // namespace engine
