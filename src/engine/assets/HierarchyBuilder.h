#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace engine {

class GameObject;
class Scene;
struct Blueprint;

/// Builds a blueprint as one root of a scene that is not awake. After an error nothing of it is left.
Ref<GameObject> BuildObject(const Blueprint& blueprint, const std::string& name, Scene& scene);

/// Builds the blueprint's children as roots of such a scene.
void BuildRoots(const Blueprint& blueprint, Scene& scene);

} // namespace engine
