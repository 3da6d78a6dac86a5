// TileDoubleAnimation: the flourish a tile plays when its value doubles: a burst of particles on the tile
// and a doubling sign that grows in at the start anchor, rises to the target anchor, pauses and floats
// off fading. It is taken from the instance pool ("TileDoubleAnimation") by the tile and given back when
// the tile's double is reset, once the particles' main duration has passed.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"

#include <string_view>

namespace Engine {
class ParticleEffect;
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace Managements::Gameplay {

class TileDoubleAnimation final : public Engine::Component
{
public:
    static constexpr std::string_view TEMPLATE_NAME = "TileDoubleAnimation";

    // Scene wiring (the template): the particle, the doubling sprite and the two anchors.
    void SetSceneReferences(Engine::ParticleEffect* particle, Engine::SpriteRenderer* spriteRenderer,
                            Engine::SceneObject* textStart, Engine::SceneObject* textTarget);

    // Keeps the tile (by handle) and plays.
    void Initialize(Engine::Transform& target);
    void PlayAnimation();
    void StopAnimation();

    bool IsPlaying() const { return _scaleSequence.IsActive(); }

private:
    Engine::Ref<Engine::ParticleEffect> _currentParticle;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    float _textScaleDuration = 0.5f;
    Engine::Ref<Engine::SceneObject> _textTargetTransfrom;
    Engine::Ref<Engine::SceneObject> _textStartTransfrom;
    Engine::Ref<Engine::SceneObject> _targetTransform;
    Engine::Vector3 _startScale{1.0f};
    bool _isInitialized = false;
    Engine::Sequence _scaleSequence;
};

} // namespace Managements::Gameplay
