/*
 * Turns a loaded recipe into a list of parts, and the parts into either a hierarchy of objects or
 * one mesh. OnLoaded runs after the fields are read and fills _parts, root first; Build, Bake and
 * RequirePart all work from that list. Pieces and pivots stay in the whole model's space, so Build
 * subtracts the parent's pivot for each object and ModelPart::Bake takes off the part's own.
 */
#include "engine/render/models/Model.h"

#include "engine/Core.h"
#include "engine/assets/Assets.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/models/Baker.h"

namespace engine {

REGISTER_TYPES(Model);

namespace {

/// "Body/Head" gives "Body" and "Head"; a part of the root has an empty parent.
std::pair<std::string, std::string> SplitPath(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps round to 0, so "Body" gives an empty parent and the whole
    // path as the name.
    return {slash == std::string::npos ? "" : path.substr(0, slash), path.substr(slash + 1)};
}

std::shared_ptr<Material> LoadMaterial(const std::string& address)
{
    return GetSystem<Assets>().Load<Material>(address);
}

Ref<MeshFilter> AddFilter(GameObject& object, const std::shared_ptr<ModelPart>& part)
{
    const Ref<MeshFilter> filter = object.AddComponent<MeshFilter>();
    // A part without pieces is a bare joint: its filter has no mesh, but its object can still hold
    // other parts.
    if (!part->Pieces().empty())
        filter->SetSharedMesh(part);
    return filter;
}

} // namespace

void PartRecipe::Describe(TypeBuilder<PartRecipe>& type)
{
    type.Field("pivot", &PartRecipe::pivot).Field("pieces", &PartRecipe::pieces).Field("mirror", &PartRecipe::mirror);
}

ModelPart::ModelPart(std::string path, std::vector<Piece> pieces, Vector3 pivot, bool isMirrored)
    : _path(std::move(path)), _pieces(std::move(pieces)), _pivot(pivot), _isMirrored(isMirrored)
{}

std::shared_ptr<ModelPart> ModelPart::Mirrored(std::string path) const
{
    // The pieces are copied as they are and mirrored only in baking, through Flip. A pivot at x =
    // 0.3 moves to -0.3, and the mirror of a mirrored part is unmirrored again.
    return Make<ModelPart>(std::move(path), _pieces, MultiplyPoint(kMirror, _pivot), !_isMirrored);
}

MeshLevel ModelPart::Bake(float tolerance) const
{
    Baker baker(tolerance);
    baker.Add(_pieces, Flip());
    return baker.Finish(_pivot);
}

void Model::Describe(TypeBuilder<Model>& type)
{
    type.Field("pieces", &Model::_pieces)
        .Field("parts", &Model::_recipes)
        .Field("tint", &Model::_tint)
        .Field("shadow", &Model::_shadow)
        .Field("materials", &Model::_materials)
        .AfterLoad(&Model::OnLoaded);
}

void Model::Build(GameObject& root) const
{
    AddFilter(root, _parts.front());
    const Ref<MeshRenderer> renderer = root.AddComponent<MeshRenderer>();
    renderer->SetSharedMaterials(_materials);

    for (const auto& part : std::span(_parts).subspan(1)) {
        const auto [parentPath, name] = SplitPath(part->Path());
        // Find succeeds because a parent comes earlier in _parts and so already has its object.
        const Ref<Transform> parent = parentPath.empty() ? root.GetTransform() : root.GetTransform()->Find(parentPath);
        const Ref<GameObject> object = GameObject::Create(name, parent);
        object->SetLayer(root.Layer());
        // With the body's pivot at y = 1 and the head's at 1.5, "Body/Head" is placed at 0.5. The
        // root's pivot is zero.
        object->GetTransform()->SetLocalPosition(part->Pivot() - RequirePart(parentPath).Pivot());
        renderer->AddPart(AddFilter(*object, part));
    }

    if (_shadow > 0) {
        const Ref<BlobShadow> shadow = root.AddComponent<BlobShadow>();
        shadow->SetSharedMaterial(LoadMaterial("materials/shadow"));
        shadow->SetRadius(_shadow);
    }
}

void Model::OnLoaded()
{
    if (_materials.empty())
        _materials = {LoadMaterial("materials/toon"), LoadMaterial("materials/outline")};
    if (_tint && _materials.front()) {
        // The loaded material is shared with other users of its address, so the tint goes on a
        // copy.
        _materials.front() = _materials.front()->Copy();
        _materials.front()->SetBaseColor(*_tint);
    }

    _parts = {Make<ModelPart>("", std::exchange(_pieces, {}), kZero)};
    for (auto& [path, recipe] : std::exchange(_recipes, {})) {
        // Called for its check alone: it throws unless the parent is already listed. A mirrored
        // part is looked up the same way, and takes its pieces and pivot from the other part, not
        // from its own recipe.
        RequirePart(SplitPath(path).first);
        _parts.push_back(recipe.mirror.empty() ? Make<ModelPart>(path, std::move(recipe.pieces), recipe.pivot)
                                               : RequirePart(recipe.mirror).Mirrored(path));
    }
}

const ModelPart& Model::RequirePart(const std::string& path) const
{
    const auto found = std::ranges::find(_parts, path, &ModelPart::Path);
    if (found == _parts.end())
        throw Error("the part \"{}\" has to come before those that name it", path);
    return **found;
}

MeshLevel Model::Bake(float tolerance) const
{
    Baker baker(tolerance);
    for (const auto& part : _parts)
        baker.Add(part->Pieces(), part->Flip());
    // All parts are in model space already, so at rest they fit together without their pivots.
    return baker.Finish(kZero);
}

} // namespace engine
