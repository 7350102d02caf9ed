#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace engine {

class GameObject;
class Reader;
class Scene;
class Type;
struct Blueprint;

/// Builds a blueprint as one root of a scene that is not awake. After an error nothing of it is left.
Ref<GameObject> BuildObject(const Blueprint& blueprint, const std::string& name, Scene& scene);

/// Builds the blueprint's children as roots of such a scene.
void BuildRoots(const Blueprint& blueprint, Scene& scene);

/// The class that a member of "components" is listed under, or the subclass of it that its "type" names.
const Type& ComponentClass(const Reader& component);

} // namespace engine
