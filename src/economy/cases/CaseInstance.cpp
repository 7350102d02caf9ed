/*
 * Carries a case through its animation and back to its pool. CaseSpawn activates the object, which
 * subscribes it to the events of its clips; OnEventReceived turns their texts into the events that
 * other code listens to. Once opened, the case deactivates itself, which ends the subscription and
 * releases it.
 */
#include "economy/cases/CaseInstance.h"

#include "engine/animation/Animator.h"
#include "frame/data/DataProvider.h"
#include "motion/animation/AnimatorEventsListener.h"

namespace game {

/// Publishes its case each time it leaves the pool, since cases of different kinds take turns under one key.
class CaseInstanceProvider : public DataProvider<CaseInstance> {
    void OnEnable() override { _dataManager->SetData<CaseInstance>(_id, _object); }
};

REGISTER_TYPES(CaseInstance, CaseInstanceProvider);

void CaseInstance::Describe(TypeBuilder<CaseInstance>& type)
{
    type.Field("_animator", &CaseInstance::_animator)
        .Field("_eventsListener", &CaseInstance::_eventsListener)
        .Method("CaseSpawned", &CaseInstance::CaseSpawned)
        .Method("CaseOpened", &CaseInstance::CaseOpened);
}

void CaseInstance::CaseSpawn()
{
    GetGameObject()->SetActive(true);
}

void CaseInstance::CaseOpen()
{
    _animator->SetTrigger("Open");
}

void CaseInstance::CaseDespawn()
{
    GetGameObject()->SetActive(false);
}

void CaseInstance::CaseOpened()
{
    // Raised before the despawn, so listeners are called before this method deactivates and
    // releases the case.
    OnCaseOpened.Raise();
    CaseDespawn();
}

void CaseInstance::OnEnable()
{
    _eventsListener->OnEventReceived.Subscribe(this, &CaseInstance::OnEventReceived);
}

void CaseInstance::OnDisable()
{
    if (_eventsListener)
        _eventsListener->OnEventReceived.UnsubscribeAll(this);
    // Sits here and not in CaseDespawn, so the case is released whichever way it gets disabled.
    Release();
}

void CaseInstance::OnEventReceived(const std::string& text)
{
    // Other texts are ignored, so clips may report further events.
    if (text == "CaseSpawned")
        CaseSpawned();
    else if (text == "CaseOpened")
        CaseOpened();
}

} // namespace game
