/*
 * Plays a pooled effect for one tile: a particle burst on the tile, and a sprite that pops in at a
 * start anchor, moves to a target anchor and fades out. Initialize stores the tile and starts the
 * run, PlayAnimation resets the sprite and builds the tween sequence, and StopAnimation ends both
 * parts and hands the object back to the pool. SetSceneReferences has to come before the first
 * Initialize, which reads the sprite's scale.
 */
#include "game/managements/gameplay/board/TileDoubleAnimation.h"

#include "engine/anim/InstancePool.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace Managements::Gameplay {

void TileDoubleAnimation::SetSceneReferences(Engine::ParticleEffect* particle,
                                             Engine::SpriteRenderer* spriteRenderer,
                                             Engine::SceneObject* textStart, Engine::SceneObject* textTarget)
{
    _currentParticle = particle;
    _spriteRenderer = spriteRenderer;
    _textStartTransfrom = textStart;
    _textTargetTransfrom = textTarget;
}

void TileDoubleAnimation::Initialize(Engine::Transform& target)
{
    // The rest scale is read only once, because PlayAnimation shrinks the sprite to 0.1. Reading
    // it again on reuse could take a half-played scale as the full size.
    if (!_isInitialized) {
        if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get()) {
            _startScale = sprite->GetTransform().LocalScale();
        }
        _isInitialized = true;
    }
    _targetTransform = &target.Owner();
    PlayAnimation();
}

void TileDoubleAnimation::PlayAnimation()
{
    _scaleSequence.Kill();
    Engine::SpriteRenderer* sprite = _spriteRenderer.Get();
    Engine::SceneObject* start = _textStartTransfrom.Get();
    Engine::SceneObject* target = _textTargetTransfrom.Get();
    if (sprite != nullptr) {
        Engine::Tweens::Kill(sprite->GetTransform());
        Engine::Tweens::Kill(static_cast<const Engine::Object&>(*sprite));
        if (start != nullptr) {
            sprite->GetTransform().SetPosition(start->GetTransform().Position());
        }
        sprite->GetTransform().SetLocalScale(Engine::Vector3(0.1f));
        Engine::Color color = sprite->GetColor();
        color.a = 0.0f;
        sprite->SetColor(color);
    }
    if (Engine::ParticleEffect* particle = _currentParticle.Get()) {
        // Without a live tile the particle still plays, at the place it already has.
        if (Engine::SceneObject* tile = _targetTransform.Get()) {
            const Engine::Vector3 euler = tile->GetTransform().EulerAngles() + Engine::Vector3(90.0f, 0.0f, 0.0f);
            particle->GetTransform().SetPositionAndRotation(tile->GetTransform().Position(),
                                                            Engine::Math::FromEuler(euler));
        }
        particle->Play();
    }
    // The sequence needs both sprite and target anchor; with either gone, only the particle burst
    // is seen.
    if (sprite == nullptr || target == nullptr) {
        return;
    }
    const float duration = _textScaleDuration;
    Engine::Transform& spriteTransform = sprite->GetTransform();
    const Engine::Vector3 targetPosition = target->GetTransform().Position();
    // With a duration of 0.5 s, the sprite grows and moves until 0.5 while fading in by 0.4, rests
    // until 0.7, then climbs another 0.5 units, shrinks to 80% and fades out by 1.2.
    _scaleSequence = Engine::Tweens::NewSequence();
    _scaleSequence.Append(Engine::Tweens::Scale(spriteTransform, _startScale, duration).SetEase(Engine::Ease::OutBack))
        .Join(Engine::Tweens::Move(spriteTransform, targetPosition, duration).SetEase(Engine::Ease::OutQuad))
        .Join(Engine::Tweens::Fade(*sprite, 1.0f, duration * 0.8f))
        .AppendInterval(0.2f)
        .Append(Engine::Tweens::Move(spriteTransform, targetPosition + Engine::Vector3(0.0f, 0.5f, 0.0f), duration)
                    .SetEase(Engine::Ease::InSine))
        .Join(Engine::Tweens::Scale(spriteTransform, _startScale * 0.8f, duration).SetEase(Engine::Ease::InSine))
        .Join(Engine::Tweens::Fade(*sprite, 0.0f, duration))
        .SetLink(*this);
}

void TileDoubleAnimation::StopAnimation()
{
    _scaleSequence.Kill();
    // Stays 0 when there is no particle, so the object is then returned without waiting.
    float delay = 0.0f;
    if (Engine::ParticleEffect* particle = _currentParticle.Get()) {
        particle->Stop();
        delay = particle->Duration();
    }
    if (Engine::InstancePool::IsSpawned(Owner())) {
        Engine::InstancePool::Despawn(Owner(), delay);
    }
}

} // namespace Managements::Gameplay
