/*
 * Renders a posed model into a square texture and shows it as a sprite. Once a Portrait is loaded
 * it builds a ModelPicture from its model, pose and pixel count; painting that picture fits an
 * orthographic view round the model and draws it with separate overrides for body and outline. The
 * picture keeps its own copy of the pose.
 */
#include "engine/render/models/Portrait.h"

#include "engine/Core.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/View.h"
#include "engine/render/models/Model.h"

namespace engine {

REGISTER_TYPES(Portrait);

namespace {

constexpr float kFittingPixelsPerUnit = 48;
/// As a share of the picture's side, so that a coin and a boss are drawn with the same pen.
constexpr float kOutlineWidth = 0.016f;
constexpr float kMargin = 1.1f;

} // namespace

void PortraitPose::Describe(TypeBuilder<PortraitPose>& type)
{
    type.Field("yaw", &PortraitPose::yaw)
        .Field("pitch", &PortraitPose::pitch)
        .Field("zoom", &PortraitPose::zoom)
        .Field("focus", &PortraitPose::focus)
        .Field("tint", &PortraitPose::tint);
}

ModelPicture::ModelPicture(std::shared_ptr<Model> model, const PortraitPose& pose, int size)
    : RenderTexture(size, size, TextureFilter::Mipmapped), _model(std::move(model)), _pose(pose)
{}

void ModelPicture::Paint() const
{
    const View view = FittedView();
    PropertyBlock body;
    if (_pose.tint)
        body.SetColor(kBaseColor, *_pose.tint);
    PropertyBlock outline;
    // In an orthographic view 2 / projection[1][1] is the visible height in world units, so the
    // line keeps its share of the picture at any zoom: a height of 2.2 gives 0.0352.
    outline.SetFloat("_Width", kOutlineWidth * 2 / view.projection[1][1]);

    DrawList list;
    for (const auto& material : _model->Materials()) {
        const bool isOutline = material && material->State().queue == RenderQueue::Outline;
        list.AddMesh({.material = material.get(), .overrides = isOutline ? &outline : &body}, *_model, {});
    }
    GetSystem<RenderSystem>().Render(*this, list, view, Color::Clear());
}

View ModelPicture::FittedView() const
{
    const Quaternion rotation = Euler(_pose.pitch, 180 + _pose.yaw, 0);
    Geometry seen;
    // The inverse rotation brings the model into the view's axes, so the x and y of its bounds are
    // the extent the picture has to hold.
    seen.Append(_model->Level(kFittingPixelsPerUnit).surface, PoseMatrix(kZero, Inverse(rotation)));
    const Bounds bounds = seen.GetBounds();

    const float side = std::max(bounds.size.x, bounds.size.y) * kMargin;
    // A focus of 0.5 shifts nothing and 1 shifts by half a side, still in view axes; the rotation
    // below takes the point back to the world.
    const Vector3 center = bounds.center + Vector3((_pose.focus - 0.5f) * side, 0);
    const float reach = bounds.size.z + 1;
    return View::Orthographic(rotation * center, rotation, Vector2(side / 2 / _pose.zoom), -reach, reach);
}

void Portrait::Describe(TypeBuilder<Portrait>& type)
{
    type.Field("model", &Portrait::_model)
        .Field("pose", &Portrait::_pose)
        .Field("pixels", &Portrait::_pixels)
        .AfterLoad(&Portrait::OnLoaded);
}

void Portrait::OnLoaded()
{
    if (!_model)
        throw Error("a portrait needs a \"model\"");
    _texture = Make<ModelPicture>(_model, _pose, _pixels);
    _size = Vector2(static_cast<float>(_pixels));
    _region = Rect::FromMinMax({}, _size);
}

} // namespace engine
