#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "frame/data/DataManager.h"

namespace engine {
class Camera;
}

namespace game {

/// Publishes an object of its scene in the data registry when the scene is injected.
template <class T>
class DataProvider : public Component {
public:
    static void Describe(TypeBuilder<DataProvider>& type)
    {
        type.Field("_id", &DataProvider::_id).Field("_object", &DataProvider::_object);
    }

    void Construct(DataManager& dataManager)
    {
        _dataManager = &dataManager;
        dataManager.SetData<T>(_id, _object);
    }

protected:
    std::string _id;
    Ref<T> _object;
    Ref<DataManager> _dataManager;
};

class CameraProvider : public DataProvider<Camera> {};
class TransformProvider : public DataProvider<Transform> {};

} // namespace game
