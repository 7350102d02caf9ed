/*
 * Emits, ages and draws particles for a hierarchy of systems. Play and Stop reach each system of
 * the subtree, and starting one hands it to ParticleStepper, which steps it in the particle phase
 * until it neither emits nor holds particles. A step moves the live particles first and emits
 * afterwards, so new ones stay where they were born until the next step. Particles are kept in
 * local or world space as `_local` says, and drawing and bounds go through ToWorld to level the
 * difference. Size and color over life are worked out from the age while painting and are not
 * stored.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/particles/InterfaceParticles.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// The limit holds for each system by itself; Spawn cuts its count to the room left.
constexpr int kMaxParticles = 500;

/// Blends through values spread evenly over 0..1.
template <class T>
T SampleRamp(const std::vector<T>& ramp, float progress, T whenEmpty)
{
    if (ramp.empty())
        return whenEmpty;
    // With three values and a progress of 0.75, place is 1.5, so the result lies halfway between
    // the second and the third. At progress 1 the index is already the last one, and the std::min
    // below keeps its neighbor within the ramp.
    const float place = Clamp01(progress) * static_cast<float>(ramp.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(ramp[index], ramp[std::min(index + 1, ramp.size() - 1)], place - static_cast<float>(index));
}

} // namespace

/// Steps the systems that have work to do. Its dice are its own, so looks never change the game's rolls.
class ParticleStepper : public System {
public:
    void Add(ParticleSystem& system)
    {
        // The flag keeps a system from being listed twice, which would step it twice a frame.
        if (!std::exchange(system._isStepped, true))
            _systems.emplace_back(&system);
    }

    void Step(Phase phase) override
    {
        if (phase != Phase::Particles)
            return;
        // One pass both steps the systems and removes those that are done or destroyed.
        std::erase_if(_systems, [this](const Ref<ParticleSystem>& reference) {
            // A step runs no one else's code, so the system outlives it.
            ParticleSystem* system = reference.Get();
            if (!system)
                return true;
            system->Step(_random);
            // The flag falls as the system leaves the list, so that a later start can add it
            // again.
            system->_isStepped = system->IsBusy();
            return !system->_isStepped;
        });
    }

private:
    std::vector<Ref<ParticleSystem>> _systems;
    RandomStream _random;
};

REGISTER_TYPES(ParticleSystem);

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type)
{
    type.Field("_playOnEnable", &ParticleSystem::_playOnEnable)
        .Field("_loop", &ParticleSystem::_loop)
        .Field("_local", &ParticleSystem::_local)
        .Field("_unscaledTime", &ParticleSystem::_unscaledTime)
        .Field("_delay", &ParticleSystem::_delay)
        .Field("_duration", &ParticleSystem::_duration)
        .Field("_burst", &ParticleSystem::_burst)
        .Field("_rate", &ParticleSystem::_rate)
        .Field("_emitter", &ParticleSystem::_emitter)
        .Field("_lifetime", &ParticleSystem::_lifetime)
        .Field("_speed", &ParticleSystem::_speed)
        .Field("_size", &ParticleSystem::_size)
        .Field("_angle", &ParticleSystem::_angle)
        .Field("_spin", &ParticleSystem::_spin)
        .Field("_gravity", &ParticleSystem::_gravity)
        .Field("_drag", &ParticleSystem::_drag)
        .Field("_colors", &ParticleSystem::_colors)
        .Field("_sizeOverLife", &ParticleSystem::_sizeOverLife)
        .Field("_alphaOverLife", &ParticleSystem::_alphaOverLife)
        .Field("_colorOverLife", &ParticleSystem::_colorOverLife)
        .Field("_facing", &ParticleSystem::_facing)
        .Field("_stretch", &ParticleSystem::_stretch)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("StopAndClear", &ParticleSystem::StopAndClear)
        .Method("Restart", &ParticleSystem::Restart);
}

PooledVector<Ref<ParticleSystem>> ParticleSystem::Subtree() const
{
    return GetComponentsInChildren<ParticleSystem, PooledVector<Ref<ParticleSystem>>>();
}

void ParticleSystem::Play()
{
    for (const auto& system : Subtree())
        system->StartEmitting();
}

void ParticleSystem::Stop()
{
    for (const auto& system : Subtree())
        system->StopEmitting();
}

void ParticleSystem::StopAndClear()
{
    for (const auto& system : Subtree()) {
        system->StopEmitting();
        // Without particles or emission the system is no longer busy, and the stepper drops it at
        // its next pass.
        system->_particles.Clear();
    }
}

void ParticleSystem::Restart()
{
    // Stopping comes first because StartEmitting leaves a running loop alone; Play by itself would
    // not take it back to time 0.
    StopAndClear();
    Play();
}

bool ParticleSystem::IsPlaying() const
{
    // Components that are enabled just before this one already see it playing.
    const bool isAboutToPlay = IsAboutToBeEnabled() && !_wasStoppedEarly && PlaysOnEnable();
    // The cheap answers come first: this system's own state, then the one last found busy. The
    // subtree is searched only when these fail.
    if (IsBusy() || isAboutToPlay || (_lastBusyChild && _lastBusyChild->IsBusy()))
        return true;
    const auto systems = Subtree();
    const auto busy = std::ranges::find_if(systems, &ParticleSystem::IsBusy);
    _lastBusyChild = busy == systems.end() ? nullptr : *busy;
    return _lastBusyChild != nullptr;
}

Bounds ParticleSystem::GetBounds() const
{
    if (_particles.IsEmpty())
        return {GetTransform()->Position(), kZero};
    // Blending never exceeds the largest value of the ramp, so that value bounds the growth at
    // every age.
    const float growth = _sizeOverLife.empty() ? 1 : std::ranges::max(_sizeOverLife);
    Bounds bounds{_particles[0].position, kZero};
    float widest = 0;
    for (std::size_t i = 0; i < _particles.Size(); ++i) {
        const Particle particle = _particles[i];
        bounds.Encapsulate(particle.position);
        // The box is built around the centers and widened once, by the largest sprite. It may be
        // roomier than needed, but no sprite's own size has to be matched with its position.
        widest = std::max(widest, (particle.size * 1.5f + _stretch * Length(particle.velocity)) * growth);
    }
    bounds.size += widest;
    return bounds.Transformed(ToWorld());
}

void ParticleSystem::Draw(DrawList& list, const Camera& camera)
{
    // Systems on or below an InterfaceParticles are drawn by that one, and drawing them here too
    // would show them twice.
    if (!_particles.IsEmpty() && !_isInInterface)
        EffectRenderer::Draw(list, camera);
}

void ParticleSystem::OnEnable()
{
    EffectRenderer::OnEnable();
    _isInInterface = GetComponentInParent<InterfaceParticles>() != nullptr;
    _local |= _isInInterface;
    // A Stop that came just before the enabling holds back this one automatic start. The exchange
    // clears the flag, so the next enabling plays again.
    if (!std::exchange(_wasStoppedEarly, false) && PlaysOnEnable())
        StartEmitting();
}

void ParticleSystem::OnDisable()
{
    EffectRenderer::OnDisable();
    // Leaves nothing to resume: the system is no longer busy, and enabling it again starts with no
    // old particles.
    _isEmitting = false;
    _time = 0;
    _particles.Clear();
}

void ParticleSystem::Paint(QuadPainter& painter, Quaternion view) const
{
    if (_particles.IsEmpty())
        return;
    const Matrix4 toWorld = ToWorld();
    // World-space particles had the scale multiplied into their size when they were spawned;
    // applying it here as well would count it twice.
    const float scale = _local ? Scale() : 1;
    // Sprites on the ground take the system's level heading, tipped over by a quarter turn, and so
    // ignore the view.
    const Quaternion plane = LiesOnGround() ? LookRotation(Flat(GetTransform()->Forward())) * Euler(90, 0, 0) : view;
    const Vector3 planeRight = plane * kRight;
    const Vector3 planeUp = plane * kUp;
    const Vector3 sight = plane * kForward;

    for (std::size_t i = 0; i < _particles.Size(); ++i) {
        const Particle particle = _particles[i];
        // Spawn gives every particle a lifetime of at least 0.001, so this never divides by zero.
        const float progress = particle.age / particle.lifetime;
        const float growth = SampleRamp(_sizeOverLife, progress, 1.0f);
        const float halfWidth = particle.size * scale * growth / 2;
        float halfLength = halfWidth;
        // An angle of 0 points the top along the plane's up, and 90 degrees points it along the
        // plane's right.
        Vector3 up = planeUp * std::cos(particle.angle * kDegToRad) + planeRight * std::sin(particle.angle * kDegToRad);
        if (_facing == Facing::Velocity) {
            // Only the motion seen across the view counts, so a particle flying straight at the
            // viewer is not stretched and keeps the direction from its angle. With a stretch of
            // 0.1, a seen speed of 4 and a growth of 1, the half length gains 0.2 and the whole
            // sprite 0.4.
            const Vector3 seen = ProjectOnPlane(MultiplyVector(toWorld, particle.velocity), sight);
            up = IsZero(seen) ? up : Normalized(seen);
            halfLength += _stretch * Length(seen) * growth / 2;
        }

        Color color = particle.color * SampleRamp(_colorOverLife, progress, Color::White());
        color.a *= SampleRamp(_alphaOverLife, progress, 1.0f);
        // A step towards the viewer keeps the ground from cutting into the sprite.
        const float lift = LiesOnGround() ? kGroundClearance : halfLength;
        painter.AddQuad(MultiplyPoint(toWorld, particle.position) - sight * lift, Cross(up, sight) * halfWidth,
                        up * halfLength, color);
    }
}

bool ParticleSystem::IsAboutToBeEnabled() const
{
    // True while the component's own switch and its object are on but the component is not yet
    // active, which is when others enabled earlier may already call Play or Stop on it.
    return !IsActiveAndEnabled() && IsEnabled() && GetGameObject()->IsActiveInHierarchy();
}

bool ParticleSystem::PlaysOnEnable() const
{
    // Climbs from parent to parent for as long as each has a system, and the topmost of that
    // unbroken chain decides. A parent without one ends the chain, and the system below it follows
    // its own setting.
    const Ref<Transform> parent = GetTransform()->Parent();
    const Ref<ParticleSystem> leader = parent ? parent->GetComponent<ParticleSystem>() : nullptr;
    return leader ? leader->PlaysOnEnable() : _playOnEnable;
}

void ParticleSystem::StartEmitting()
{
    // Inactive systems are skipped. A running loop goes on, whereas a single pass that is still
    // emitting starts over.
    if (!(IsActiveAndEnabled() || IsAboutToBeEnabled()) || (_loop && _isEmitting))
        return;
    // The delay is counted as negative time: with a delay of 0.2 the clock starts at -0.2, and
    // Emit gives out nothing until it reaches 0.
    _time = -_delay;
    _owed = 0;
    // Otherwise the first particles of a stream would be spread from wherever the system was when
    // it last emitted.
    _lastOrigin.reset();
    _isBurstDue = true;
    _isEmitting = true;
    GetSystem<ParticleStepper>().Add(*this);
}

void ParticleSystem::StopEmitting()
{
    _isEmitting = false;
    // OnEnable is still to come and would start the system, so the stop is remembered for it. At
    // any other time this clears the flag.
    _wasStoppedEarly = IsAboutToBeEnabled();
}

void ParticleSystem::Step(RandomStream& random)
{
    const float deltaTime = Time::Delta(_unscaledTime);
    Move(deltaTime);
    // While time stands still nothing is emitted, so a burst that is due waits until the clock
    // moves.
    if (_isEmitting && deltaTime > 0)
        Emit(deltaTime, random);
}

// The exponential makes the damping independent of the frame rate, since two half steps multiply
// to the same factor as a whole one. For local particles the downward direction is turned into the
// system's space, so that they still fall down in the world.
void ParticleSystem::Move(float deltaTime)
{
    // Most systems have no drag, and the factor would be exactly 1.
    const float damping = _drag == 0 ? 1 : std::exp(-_drag * deltaTime);
    const Vector3 down = _local && _gravity != 0 ? Inverse(GetTransform()->Rotation()) * kDown : kDown;
    // On most frames no particle's time is up, and the list need not be searched again.
    if (_particles.Move(deltaTime, damping, down, _gravity))
        _particles.DropExpired();
}

void ParticleSystem::Emit(float deltaTime, RandomStream& random)
{
    // GetTime cuts negative time to 0, so the rate is paid only for what lies past the delay. From
    // -0.01 with a step of 0.03, only 0.02 seconds count.
    const float before = GetTime();
    _time += deltaTime;
    if (_time < 0)
        return;

    // The time is cut to the duration before the rate is charged, so a long last step does not
    // emit for time beyond the end.
    if (!_loop && _time >= _duration) {
        _time = _duration;
        _isEmitting = false;
    }
    // This has to come before the loop wraps the time, or the difference could turn negative.
    _owed += _rate * (_time - before);
    if (_loop && _duration > 0 && _time >= _duration) {
        _time = Repeat(_time, _duration);
        _isBurstDue = true;
    }

    // Whole particles are paid out and the rest is carried over: a rate of 50 over 0.03 seconds
    // owes 1.5, which gives one now and leaves 0.5.
    const int due = FloorToInt(_owed);
    _owed -= static_cast<float>(due);
    Spawn(due + (std::exchange(_isBurstDue, false) ? _burst : 0), random);
}

void ParticleSystem::Spawn(int count, RandomStream& random)
{
    // A pure stream goes on even with nothing to spawn, because `_lastOrigin` has to follow the
    // system every frame.
    if (count == 0 && _burst != 0)
        return;
    const Vector3 origin = _local ? kZero : GetTransform()->Position();
    const Quaternion rotation = _local ? kIdentity : GetTransform()->Rotation();
    const float scale = _local ? 1 : Scale();
    // A stream is spread along the way the system has moved since the last frame, so that it leaves no gaps.
    const Vector3 previous = _burst == 0 ? _lastOrigin.value_or(origin) : origin;
    _lastOrigin = origin;

    // At the limit the count becomes 0 and the surplus is lost, not owed.
    count = std::min(count, kMaxParticles - static_cast<int>(_particles.Size()));
    for (int i = 0; i < count; ++i) {
        const Emitter::Launch launch = _emitter.Draw(random);
        // With four particles the fractions are 0, 0.25, 0.5 and 0.75, from the present place back
        // towards the previous one without reaching it.
        const Vector3 start = Lerp(origin, previous, static_cast<float>(i) / static_cast<float>(count));
        // In world space the system's place, turn and scale are fixed into the particle at birth,
        // so later moves of the system do not drag it along. Local particles take them on through
        // ToWorld.
        _particles.Add({
            .position = start + rotation * launch.position * scale,
            .velocity = rotation * launch.direction * (_speed.Draw(random) * scale),
            .color = _colors.empty() ? Color::White() : _colors[random.Range(0, static_cast<int>(_colors.size()))],
            .scale = scale,
            .size = _size.Draw(random) * scale,
            .angle = _angle.Draw(random),
            .spin = _spin.Draw(random),
            .lifetime = std::max(_lifetime.Draw(random), 0.001f),
        });
    }
}

float ParticleSystem::Scale() const
{
    // The x axis stands for all three, and a mirrored object still gives a positive scale.
    return std::abs(GetTransform()->WorldScale().x);
}

Matrix4 ParticleSystem::ToWorld() const
{
    return _local ? GetTransform()->LocalToWorld() : Matrix4(1.0f);
}

} // namespace engine
