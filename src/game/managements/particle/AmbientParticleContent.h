// AmbientParticleContent: the battle's ambient particle: soft motes that drift out from above the board's
// centre and come and go at random (RandomParticleActivator). How fast and how long they drift comes from
// the chosen board's entry of "CameraFitData", so that they spread over the whole ring of any board size.
#pragma once

namespace Engine {
class SceneObject;
class World;
} // namespace Engine

namespace Managements::Particle {

class AmbientParticleContent
{
public:
    static constexpr float HEIGHT = 3.0f;

    // Adds the object "AmbientParticle" to the world's active scene; without an entry for the board (no
    // provider or data) the motes keep their default drift.
    static Engine::SceneObject& AddTo(Engine::World& world);
};

} // namespace Managements::Particle
