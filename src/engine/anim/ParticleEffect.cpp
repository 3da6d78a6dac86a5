/*
 * Simulate drives the effect: it ages particles, removes expired ones and emits new ones, and
 * Update calls it with the frame's delta time. Two flags hold the state: _emitting says that new
 * particles are being made, while _playing stays set after emission ends until a Simulate step
 * finds no particle left. PlaySelf and StopSelf act on this effect alone; Play and Stop fan out to
 * the children through them.
 */
#include "engine/anim/ParticleEffect.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

std::uint64_t NextSeed()
{
    // Atomic, so effects constructed on different threads still get different seeds. Relaxed order
    // is enough because nothing but the number itself is shared.
    static std::atomic<std::uint64_t> next{0x5eed};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

ParticleEffect::ParticleEffect() : _random(NextSeed()) {}

void ParticleEffect::Awake()
{
    if (_settings.playOnAwake) {
        PlaySelf();
    }
}

void ParticleEffect::PlaySelf()
{
    // Also true while the last particles of a stopped effect are still flying: the cycle restarts
    // and those particles stay.
    if (!_playing || !_emitting) {
        _time = 0.0f;
        _carry = 0.0f;
        _playing = true;
        _emitting = true;
        Emit(_settings.burst);
    }
}

void ParticleEffect::StopSelf(bool clear)
{
    _emitting = false;
    if (clear) {
        _particles.clear();
        _playing = false;
    }
}

void ParticleEffect::Play(bool withChildren)
{
    if (!withChildren) {
        PlaySelf();
        return;
    }
    for (ParticleEffect* effect : Owner().GetComponentsInChildren<ParticleEffect>(true)) {
        effect->PlaySelf();
    }
}

void ParticleEffect::Stop(bool withChildren, bool clear)
{
    if (!withChildren) {
        StopSelf(clear);
        return;
    }
    for (ParticleEffect* effect : Owner().GetComponentsInChildren<ParticleEffect>(true)) {
        effect->StopSelf(clear);
    }
}

void ParticleEffect::Clear(bool withChildren)
{
    if (!withChildren) {
        _particles.clear();
        return;
    }
    for (ParticleEffect* effect : Owner().GetComponentsInChildren<ParticleEffect>(true)) {
        effect->_particles.clear();
    }
}

void ParticleEffect::Emit(int count)
{
    const Transform& transform = GetTransform();
    const Vector3 origin = transform.Position();
    const Quaternion rotation = transform.Rotation();
    // The loop draws the cosine of the polar angle evenly, not the angle itself, which spreads
    // directions evenly over the cone instead of crowding them at its axis. With a spread of 60
    // and a draw of 0.5 the angle is acos(1 - 0.5 * 0.5), about 41 degrees.
    const float spread = glm::radians(std::clamp(_settings.spread, 0.0f, 180.0f));
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _settings.maxParticles; ++i) {
        // A direction within the cone around local up: polar angle up to the spread, any azimuth.
        const float polar = std::acos(1.0f - _random.Value() * (1.0f - std::cos(spread)));
        const float azimuth = _random.Value() * 2.0f * std::numbers::pi_v<float>;
        const Vector3 local(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                            std::sin(polar) * std::sin(azimuth));
        Particle particle;
        particle.position = origin;
        particle.velocity = rotation * local * _settings.startSpeed;
        particle.lifetime =
            std::max(_random.Range(_settings.startLifetimeMin, _settings.startLifetimeMax), 0.01f);
        particle.size = _settings.startSize;
        particle.color = _settings.startColor;
        _particles.push_back(particle);
    }
}

void ParticleEffect::Simulate(float seconds)
{
    const float dt = std::max(seconds, 0.0f);
    for (Particle& particle : _particles) {
        particle.age += dt;
        particle.velocity.y -= _settings.gravity * dt;
        particle.position += particle.velocity * dt;
        const float left = 1.0f - particle.age / particle.lifetime;
        particle.color.a =
            _settings.startColor.a * std::clamp(left * 3.0f, 0.0f, 1.0f); // fades in its last third
    }
    // Runs before emission, so expired particles free room under maxParticles for this step's new
    // ones.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!IsEmitting()) {
        if (_particles.empty()) {
            _playing = false;
        }
        return;
    }
    _time += dt;
    if (_time + 1e-5f >= _settings.duration) { // float frame times: 25 frames of 0.02 s end 0.5 s
        if (_settings.looping && _settings.duration > 0.0f) {
            // Keeps the overshoot: a time of 0.62 with a duration of 0.5 goes on at 0.12. The max
            // covers a cycle that the tolerance ends slightly early.
            _time = std::fmod(std::max(_time - _settings.duration, 0.0f), _settings.duration);
            Emit(_settings.burst);
        } else {
            _time = _settings.duration;
            _emitting = false;
        }
    }
    _carry += _settings.emissionRate * dt;
    // At a rate of 10 and steps of 0.016 s, each step adds 0.16; the seventh reaches 1.12, emits
    // one particle and keeps 0.12.
    const int count = static_cast<int>(std::floor(_carry));
    _carry -= static_cast<float>(count);
    Emit(count);
}

void ParticleEffect::Update()
{
    Simulate(_settings.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

} // namespace Engine
