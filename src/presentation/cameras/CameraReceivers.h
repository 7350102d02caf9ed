#pragma once

#include "engine/Core.h"
#include "frame/data/DataManager.h"

namespace engine {
class Camera;
class Canvas;
class VirtualCamera;
} // namespace engine

namespace game {

/// Takes a `T` from the data registry when injected, and every later one while enabled.
template <class T>
class DataReceiver : public Component {
public:
    static void Describe(TypeBuilder<DataReceiver>& type) { type.Field("_key", &DataReceiver::_key); }

    void Construct(DataManager& dataManager)
    {
        Receive(dataManager.GetData<T>(_key));
        dataManager.SubscribeToDataUpdates<T>(_key, this, &DataReceiver::OnReceiveHandler);
    }

private:
    virtual void Receive(Ref<T> value) = 0;

    void OnReceiveHandler(Ref<T> value)
    {
        // What its own scene publishes arrives while the scene is injected, before anything is enabled.
        if (value && (IsActiveAndEnabled() || !_hasWoken))
            Receive(value);
    }

    void Awake() override { _hasWoken = true; }

    std::string _key;
    bool _hasWoken = false;
};

/// Gives a canvas its world camera.
class CameraReceiver : public DataReceiver<Camera> {
public:
    static void Describe(TypeBuilder<CameraReceiver>& type);

private:
    void Receive(Ref<Camera> camera) override;

    Ref<Canvas> _canvas;
};

/// Gives a virtual camera the point that it follows.
class LookPointReceiver : public DataReceiver<Transform> {
public:
    static void Describe(TypeBuilder<LookPointReceiver>& type);

private:
    void Receive(Ref<Transform> point) override;

    Ref<VirtualCamera> _camera;
};

} // namespace game
