#pragma once

#include "engine/render/models/Piece.h"

namespace engine {

/// Cuts a recipe's pieces into the triangles of one mesh.
class Baker {
public:
    explicit Baker(float tolerance) : _tolerance(tolerance) {}

    void Add(const std::vector<Piece>& pieces, const Matrix4& toModel);
    /// The mesh, with its origin moved to `pivot`.
    MeshLevel Finish(Vector3 pivot);

private:
    /// What a piece hands down to those inside it that name no colour.
    struct Paint {
        Color color = Color::White();
        bool isTinted = false;
        bool isUnlit = false;
        bool isGlossy = false;
        bool isOutlined = true;
    };

    /// A piece that is painted on a shape, and how many lie on each other there.
    struct Coat {
        Bounds bounds;
        std::uint8_t layer = 0;
    };

    struct Scope {
        Matrix4 toModel;
        Paint paint;
        /// What the tinted pieces of a reused model are coloured with, and whether they stay tinted.
        Color tint = Color::White();
        bool keepsTint = true;
        /// The nearest shape around, which pieces stand on or are painted on.
        const Geometry* support = nullptr;
        Matrix4 toSupport;
        std::vector<Coat>* coats = nullptr;
    };

    void Add(const std::vector<Piece>& pieces, const Scope& scope);
    void AddCopy(const Piece& piece, Scope scope, const Matrix4& pose);
    void AddModel(const Piece& piece, Scope scope);
    void AddShape(const Piece& piece, const Scope& scope);

    static Paint PaintOf(const Piece& piece, const Paint& inherited);
    static Matrix4 Standpoint(Vector2 degrees, const Scope& scope);
    static std::uint8_t AddCoat(std::vector<Coat>& coats, const Bounds& bounds);
    static Geometry Draped(const Geometry& flat, const Scope& scope);

    float _tolerance;
    MeshLevel _level;
};

} // namespace engine
