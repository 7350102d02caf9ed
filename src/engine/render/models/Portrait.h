#pragma once

#include "engine/render/Sprite.h"

namespace engine {

class Model;
struct View;
template <class T>
class TypeBuilder;

/// How a model stands for its picture.
struct PortraitPose {
    static void Describe(TypeBuilder<PortraitPose>& type);

    /// Degrees that it turns from facing the viewer, and that the viewer looks down.
    float yaw = 20;
    float pitch = 22;
    /// At 1 the whole model just fits.
    float zoom = 1;
    /// The point of the whole picture that is zoomed in on, from 0 to 1.
    Vector2 focus{0.5f, 0.5f};
    std::optional<Color> tint;
};

/// A square picture of a model, drawn when it is first shown.
class ModelPicture : public RenderTexture {
public:
    ModelPicture(std::shared_ptr<Model> model, const PortraitPose& pose, int size);

    void Paint() const override;

private:
    View FittedView() const;

    std::shared_ptr<Model> _model;
    PortraitPose _pose;
};

/// A sprite that shows a model, for cards and avatars.
class Portrait : public Sprite {
public:
    static void Describe(TypeBuilder<Portrait>& type);

private:
    void OnLoaded();

    std::shared_ptr<Model> _model;
    PortraitPose _pose;
    int _pixels = 384;
};

} // namespace engine
