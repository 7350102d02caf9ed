/*
 * Keeps a list of the status copies running on one unit and matches the unit's particles and
 * material to the newest. StatusesReceiver takes the prototypes from each hit and passes them to
 * ApplyStatus; each copy reports back through OnStatusEnd to HandleStatusEnd, which takes it off
 * the list and updates the display. Statuses of one class may run side by side, and their marker
 * goes with the last of them.
 */
#include "combat/statuses/StatusesController.h"

#include "battle/units/Unit.h"
#include "combat/damage/IDamageReceiver.h"
#include "combat/statuses/StatusAttributes.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

REGISTER_TYPES(StatusesController, StatusesReceiver);

void StatusesController::Describe(TypeBuilder<StatusesController>& type)
{
    type.Field("_unit", &StatusesController::_unit)
        .Field("_statusEffectParticles", &StatusesController::_statusEffectParticles)
        .Field("_statusEffectMaterials", &StatusesController::_statusEffectMaterials)
        .Field("_renderer", &StatusesController::_renderer)
        .Field("_basicMaterial", &StatusesController::_basicMaterial);
}

void StatusesController::ApplyStatus(const Status& prototype)
{
    if (!IsActiveAndEnabled())
        return;
    const std::shared_ptr<Status> status = prototype.Copy();
    // Subscribed and listed before it starts, because a status can end inside ApplyStatus, for
    // instance a slow with a time of 0. The search afterwards keeps such a status from being
    // shown.
    status->OnStatusEnd.Subscribe(this, &StatusesController::HandleStatusEnd);
    _statuses.push_back(status);
    status->ApplyStatus(_unit);
    if (std::ranges::find(_statuses, status) != _statuses.end())
        Show(*status);
}

void StatusesController::StopStatuses()
{
    // Walks a copy, since each Stop leads to HandleStatusEnd, which erases from the list.
    for (const std::shared_ptr<Status>& status : std::vector(_statuses))
        status->Stop(true);
    _statuses.clear();
}

void StatusesController::OnEnable()
{
    StopStatuses();
    // Read once and kept, so that a status material is not taken for the plain one at a later
    // enabling.
    if (!_basicMaterial)
        _basicMaterial = _renderer->SharedMaterial(MaterialSlot());
    for (const auto& [kind, particles] : _statusEffectParticles)
        particles->Stop();
    SetMaterial(_basicMaterial);
}

void StatusesController::HandleStatusEnd(Ref<Status> status)
{
    // Shares ownership, since erasing from the list could otherwise destroy the status while it is
    // raising its event.
    const std::shared_ptr<Status> ended = Share(status);
    ended->Stop(false);
    ended->OnStatusEnd.Unsubscribe(this, &StatusesController::HandleStatusEnd);
    std::erase(_statuses, ended);

    const auto isSameKind = [&ended](const std::shared_ptr<Status>& other) { return other->Equals(*ended); };
    // With two burns running, the end of the first leaves the marker for the second.
    if (const auto marked = Cast<IAttributeStatus>(ended); marked && std::ranges::none_of(_statuses, isSameKind))
        _unit->RemoveAttribute(EffectsTag(), marked->Attribute());

    // Visuals of the ended class stay if the newest status uses them too, so they are not wiped
    // and restarted.
    if (_statuses.empty() || !isSameKind(_statuses.back()))
        Hide(*ended);
    if (_statuses.empty())
        return;
    const Status& latest = *_statuses.back();
    Show(latest);
    // Show returns early for a class without particles, so its material is set here.
    if (const auto material = _statusEffectMaterials.GetOr(&latest.GetType()))
        SetMaterial(material);
}

void StatusesController::Show(const Status& status)
{
    const Ref<ParticleSystem> shown = _statusEffectParticles.GetOr(&status.GetType());
    if (!shown)
        return;
    // Particles that are already playing go on, or a stream of hits would keep wiping them.
    for (const auto& [kind, particles] : _statusEffectParticles) {
        if (particles != shown)
            particles->StopAndClear();
    }
    shown->Play();
    // A class without a material of its own gets the basic one, which clears the outline of the
    // status before it.
    SetMaterial(_statusEffectMaterials.GetOr(&status.GetType(), _basicMaterial));
}

void StatusesController::Hide(const Status& status)
{
    if (const Ref<ParticleSystem> particles = _statusEffectParticles.GetOr(&status.GetType()))
        particles->StopAndClear();
    if (_statusEffectMaterials.contains(&status.GetType()))
        SetMaterial(_basicMaterial);
}

std::size_t StatusesController::MaterialSlot() const
{
    // The outline goes into the second slot; a renderer with a single material has that one
    // replaced.
    return _renderer->MaterialCount() > 1 ? 1 : 0;
}

void StatusesController::SetMaterial(std::shared_ptr<Material> material)
{
    _renderer->SetSharedMaterial(std::move(material), MaterialSlot());
}

void StatusesReceiver::Describe(TypeBuilder<StatusesReceiver>& type)
{
    type.Field("_statusesController", &StatusesReceiver::_statusesController)
        .Field("_damageReceiver", &StatusesReceiver::_damageReceiver);
}

void StatusesReceiver::OnEnable()
{
    _damageReceiver->OnDamageReceived.Subscribe(this, &StatusesReceiver::HandleHit);
}

void StatusesReceiver::OnDisable()
{
    _damageReceiver->OnDamageReceived.Unsubscribe(this, &StatusesReceiver::HandleHit);
}

void StatusesReceiver::HandleHit(Ref<AttackData> hit)
{
    for (const auto& attribute : hit->GetAttributes<StatusesTag, IStatusAttribute>()) {
        if (const Ref<Status> prototype = attribute->GetStatus())
            _statusesController->ApplyStatus(*prototype);
    }
}

} // namespace game
