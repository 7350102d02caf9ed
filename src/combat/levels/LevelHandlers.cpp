/*
 * Shows a turret's level on its model, either by switching parts or by swapping a material. The
 * base finds the level attribute on enable and passes its changes to OnLevelChangedHandler. The
 * event reports only changes, so each subclass also applies the current level itself after the
 * base's OnEnable.
 */
#include "combat/levels/LevelHandlers.h"

#include "attributes/values/ValueAttributes.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

REGISTER_TYPES(AbstractLevelHandler, LevelAttributeHandler, LevelAttributeLegacyHandler);

void AbstractLevelHandler::Describe(TypeBuilder<AbstractLevelHandler>& type)
{
    type.Field("_attributable", &AbstractLevelHandler::_attributable);
}

void AbstractLevelHandler::OnEnable()
{
    // Subclasses read this right after calling the base's OnEnable, so that call has to come first
    // in theirs.
    _levelAttribute = _attributable->GetAttribute<VariablesTag, LevelAttribute>();
    _levelAttribute->OnValueChanged.Subscribe(this, &AbstractLevelHandler::OnLevelChangedHandler);
}

void AbstractLevelHandler::OnDisable()
{
    if (_levelAttribute)
        _levelAttribute->OnValueChanged.Unsubscribe(this, &AbstractLevelHandler::OnLevelChangedHandler);
}

void LevelAttributeHandler::Part::Describe(TypeBuilder<Part>& type)
{
    type.Field("object", &Part::object).Field("height", &Part::height).Shorthand("object");
}

void LevelAttributeHandler::Describe(TypeBuilder<LevelAttributeHandler>& type)
{
    type.Field("_levelObjects", &LevelAttributeHandler::_levelObjects);
}

void LevelAttributeHandler::OnEnable()
{
    AbstractLevelHandler::OnEnable();
    UpdateTurret(_levelAttribute->Value());
}

// Shows and places the parts listed for this level, and hides those that neither it nor a lower
// level lists. Earned parts of lower levels are left as they are. A base listed at level 1 with
// height 0 and at level 3 with height 0.5 stays put at level 2 and rises at level 3.
void LevelAttributeHandler::UpdateTurret(int level)
{
    for (const auto& [partsLevel, parts] : _levelObjects) {
        for (const auto& [object, height] : parts) {
            if (partsLevel == level) {
                object->SetActive(true);
                object->GetTransform()->SetLocalPosition(kUp * height);
            } else if (!IsEarned(object, level)) {
                object->SetActive(false);
            }
        }
    }
}

bool LevelAttributeHandler::IsEarned(Ref<GameObject> object, int level) const
{
    // The upper bound is the first key above the level, so the level itself is included: with keys
    // 1, 2 and 4, level 3 searches 1 and 2.
    return std::any_of(_levelObjects.begin(), _levelObjects.upper_bound(level),
                       [&](const auto& entry) { return std::ranges::count(entry.second, object, &Part::object) > 0; });
}

void LevelAttributeLegacyHandler::Describe(TypeBuilder<LevelAttributeLegacyHandler>& type)
{
    type.Field("_meshRenderer", &LevelAttributeLegacyHandler::_meshRenderer)
        .Field("_materials", &LevelAttributeLegacyHandler::_materials);
}

void LevelAttributeLegacyHandler::OnEnable()
{
    AbstractLevelHandler::OnEnable();
    ShowLevelNextFrame().Forget();
}

Async<> LevelAttributeLegacyHandler::ShowLevelNextFrame()
{
    co_await NextFrame(EnabledToken());
    // Read after the wait, so a level set during that frame is the one shown.
    OnLevelChangedHandler(_levelAttribute->Value());
}

void LevelAttributeLegacyHandler::OnLevelChangedHandler(int level)
{
    const auto material = _materials.find(level);
    // There is no fallback to a lower level, so each level a turret can reach needs its own entry.
    if (material == _materials.end())
        throw Error("{} has no material for level {}", ObjectName(), level);
    _meshRenderer->SetSharedMaterial(material->second);
}

} // namespace game
