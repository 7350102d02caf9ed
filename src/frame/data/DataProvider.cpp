/*
 * Registers the camera and transform providers, which take all their behaviour from DataProvider.
 */
#include "frame/data/DataProvider.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace game {

REGISTER_TYPES(CameraProvider, TransformProvider);

} // namespace game
