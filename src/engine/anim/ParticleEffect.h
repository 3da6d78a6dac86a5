// ParticleEffect: a burst or stream of simple particles (sparks, dust, confetti) that the window draws as
// small tinted discs; the headless backend simulates them the same way, so durations and "is alive" answer
// alike everywhere.
//
// Settings: duration (seconds of one emission cycle), looping, the start lifetime (a range: each particle
// lives a random time in it), start speed, size and colour, emission rate (particles per second), a burst
// at the start of each cycle, gravity, and play-on-awake. While playing, the effect emits from its
// object's position, particles flying out in random directions within a cone around the object's up axis
// (spread in degrees; 180 is a whole sphere), and ages them; a non-looping effect stops emitting when its
// duration is over. Play on an effect that is emitting goes on as it is. Stop stops emitting (the particles
// in the air live on unless cleared). With children, Play, Stop and Clear act on every particle effect below
// too.
//
// Each effect draws from its own seeded generator, so runs are reproducible. What the window reads:
// Particles (world positions, sizes, colours with their fade-out applied), IsAlive.
#pragma once

#include "engine/random/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <algorithm>
#include <vector>

namespace Engine {

struct ParticleSettings
{
    float duration = 1.0f;
    bool looping = false;
    float startLifetimeMin = 1.0f;
    float startLifetimeMax = 1.0f;
    float startSpeed = 2.0f;
    float startSize = 0.2f;
    Color startColor = Color::White();
    float emissionRate = 10.0f;
    int burst = 0;
    float gravity = 0.0f;
    float spread = 30.0f;
    bool playOnAwake = false;
    bool unscaled = false;
    int maxParticles = 200;
};

struct Particle
{
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.2f;
    Color color = Color::White();
};

class ParticleEffect : public Component
{
public:
    ParticleEffect();

    const ParticleSettings& Settings() const { return _settings; }
    ParticleSettings& MutableSettings() { return _settings; }
    float Duration() const { return _settings.duration; }
    float MaxStartLifetime() const
    {
        return std::max(_settings.startLifetimeMin, _settings.startLifetimeMax);
    }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _playing && _emitting; }
    // Emitting, or particles still in the air.
    bool IsAlive() const { return IsEmitting() || !_particles.empty(); }
    // Seconds into the current emission cycle.
    float Time() const { return _time; }

    const std::vector<Particle>& Particles() const { return _particles; }

    void Simulate(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    void PlaySelf();
    void StopSelf(bool clear);
    void Emit(int count);

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    Random _random;
    float _time = 0.0f;
    float _carry = 0.0f; // fraction of a particle owed to the emission rate
    bool _playing = false;
    bool _emitting = false;
};

} // namespace Engine
