#pragma once

#include "engine/assets/Assembly.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/models/Piece.h"

namespace engine {

class Material;

/// Swaps left and right.
inline const Matrix4 kMirror = glm::mat3(-1, 0, 0, 0, 1, 0, 0, 0, 1);

/// What a recipe says of one moving part. Its pieces and its pivot are placed in the whole model's space.
struct PartRecipe {
    static void Describe(TypeBuilder<PartRecipe>& type);

    Vector3 pivot;
    std::vector<Piece> pieces;
    /// The path of an earlier part of which this is the mirror image.
    std::string mirror;
};

/// The mesh of one moving part, around its pivot.
class ModelPart : public Mesh {
public:
    ModelPart(std::string path, std::vector<Piece> pieces, Vector3 pivot, bool isMirrored = false);
    std::shared_ptr<ModelPart> Mirrored(std::string path) const;

    /// From the model's root, whose own is empty.
    const std::string& Path() const { return _path; }
    Vector3 Pivot() const { return _pivot; }
    const std::vector<Piece>& Pieces() const { return _pieces; }
    Matrix4 Flip() const { return _isMirrored ? kMirror : Matrix4(); }

private:
    MeshLevel Bake(float tolerance) const override;

    std::string _path;
    std::vector<Piece> _pieces;
    Vector3 _pivot;
    bool _isMirrored;
};

/// A figure or prop, written as coloured primitives. A template fits it to an object as a hierarchy of named parts;
/// as a mesh it is all of them at rest.
class Model : public Assembly, public Mesh {
public:
    static void Describe(TypeBuilder<Model>& type);

    void Build(GameObject& root) const override;

    /// The root first, and every part before those it holds.
    const std::vector<std::shared_ptr<ModelPart>>& Parts() const { return _parts; }
    const std::vector<std::shared_ptr<Material>>& Materials() const { return _materials; }
    Color TintColor() const { return _tint.value_or(Color::White()); }
    float ShadowRadius() const { return _shadow; }

private:
    void OnLoaded();
    const ModelPart& RequirePart(const std::string& path) const;
    MeshLevel Bake(float tolerance) const override;

    std::vector<Piece> _pieces;
    OrderedMap<std::string, PartRecipe> _recipes;
    std::optional<Color> _tint;
    float _shadow = 0;
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<std::shared_ptr<ModelPart>> _parts;
};

} // namespace engine
