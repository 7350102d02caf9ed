#include "engine/scene/Scene.h"

#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"

namespace engine {

std::vector<Ref<GameObject>> Scene::Roots() const
{
    std::vector<Ref<GameObject>> roots;
    for (const auto& root : _roots)
        roots.emplace_back(root.get());
    return roots;
}

void Scene::Wake()
{
    for (const Ref<GameObject>& root : Roots()) {
        if (root)
            GetSystem<Scenes>().Inject(*root);
    }
    _isAwake = true;

    // All roots count as active before the first step runs, as the objects of one subtree do.
    PooledVector<Component*> affected;
    for (const auto& root : _roots)
        root->PropagateActivity(affected);
    GameObject::Refresh(affected);
}

} // namespace engine
