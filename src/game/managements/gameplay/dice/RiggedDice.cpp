/*
 * Animates a die to a face chosen in advance and reports when it has come to rest. ThrowDice
 * computes the final rotation first, then plays hop, spin, landing and settle as one sequence,
 * whose completion sets the stopped state and runs the stop callback. Clicks are accepted only in
 * that stopped state and pass on the face read back from the actual rotation. The outline is
 * written both to the property block and to the renderer's instance material, so code that changes
 * it has to update the two together.
 */
#include "game/managements/gameplay/dice/RiggedDice.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/systems/audio/IAudioEffect.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Managements::Gameplay {

namespace {

// Compared with squared lengths, so it stands for a length of 0.00001.
constexpr float kZeroSquared = 1e-10f;

float SquaredLength(Engine::Vector3 v)
{
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

} // namespace

// Builds the quaternion from 1 + cosine and the cross product, which after normalising gives the
// half angle without trigonometry. For vectors at right angles the cosine is 0 and the cross
// product has length 1, so w becomes 1 / sqrt(2), about 0.707, which is a turn of 90 degrees.
Engine::Quaternion RiggedDice::FromToRotation(Engine::Vector3 from, Engine::Vector3 to)
{
    const Engine::Vector3 a = glm::normalize(from);
    const Engine::Vector3 b = glm::normalize(to);
    const float cosine = glm::dot(a, b);
    if (cosine >= 1.0f - 1e-6f) {
        return Engine::Math::Identity();
    }
    // Here both 1 + cosine and the cross product are close to zero, so normalising the general
    // formula would divide by almost nothing.
    if (cosine <= -1.0f + 1e-6f) {
        // Opposite: half a turn about any axis at right angles to `from`.
        Engine::Vector3 axis = glm::cross(a, Engine::Math::Right);
        // The cross product with Right vanishes when the vector itself lies along Right; Forward
        // is then certain to give a usable axis.
        if (SquaredLength(axis) < 1e-6f) {
            axis = glm::cross(a, Engine::Math::Forward);
        }
        axis = glm::normalize(axis);
        // A w of 0 is the cosine of 90 degrees, half of the 180 degree turn.
        return Engine::Quaternion(0.0f, axis.x, axis.y, axis.z);
    }
    const Engine::Vector3 axis = glm::cross(a, b);
    return glm::normalize(Engine::Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
}

void RiggedDice::SetSceneReferences(Engine::ShapeRenderer* meshRenderer, std::string landingDustTemplate,
                                    Engine::ClipAnimation* hintAnimation)
{
    _meshRenderer = meshRenderer;
    _particleSystem = std::move(landingDustTemplate);
    _diceHintAnimation = hintAnimation;
}

void RiggedDice::Awake()
{
    Clickable = true;
    _materialPropertyBlock.Clear();
    _materialPropertyBlock.SetFloat(OUTLINE_WIDTH, 0.0f);
    ApplyBlock();
    if (Engine::ShapeRenderer* renderer = _meshRenderer.Get()) {
        if (renderer->SharedMaterial()->HasProperty(OUTLINE_COLOR)) {
            _startOutlineColor = renderer->SharedMaterial()->GetColor(OUTLINE_COLOR);
        }
    }
    // The die is never moved by physics: it carries no collider of its own.
    if (SquaredLength(faceLocalVectors[0]) < kZeroSquared) {
        faceLocalVectors = {Engine::Vector3(0.0f, 0.0f, -1.0f), Engine::Vector3(1.0f, 0.0f, 0.0f),
                            Engine::Vector3(0.0f, -1.0f, 0.0f), Engine::Vector3(-1.0f, 0.0f, 0.0f),
                            Engine::Vector3(0.0f, 1.0f, 0.0f),  Engine::Vector3(0.0f, 0.0f, 1.0f)};
    }
    // The waking position serves as home until SetHomePosition replaces it.
    _homePosition = GetTransform().Position();
}

void RiggedDice::Initialize(System::Audio::IAudioEffect* audioEffect,
                            Voskari::TaskDomain::Abstraction::ITaskRunner* taskRunner)
{
    _audioEffect = audioEffect;
    _taskRunner = taskRunner;
}

void RiggedDice::SetInPlaceRollTuning(float liftHeight, float duration, int turnsX, int turnsY, int turnsZ)
{
    _inPlaceLiftHeight = liftHeight;
    _inPlaceRollDuration = duration;
    _inPlaceSpinTurnsX = turnsX;
    _inPlaceSpinTurnsY = turnsY;
    _inPlaceSpinTurnsZ = turnsZ;
}

float RiggedDice::EffectiveRollDuration() const
{
    return std::max(_inPlaceRollDuration, 0.05f);
}

float RiggedDice::EffectiveSpinMultiplier() const
{
    return std::clamp(_inPlaceSpinSpeedMultiplier, 0.0f, 10.0f);
}

void RiggedDice::ThrowDice(Engine::Vector3 /*startPosition*/, Engine::Vector3 /*targetPosition*/,
                           int desiredNumber, StopCallback onStopped, ClickCallback onClicked)
{
    // DoRemove leaves the die inactive, so a throw has to switch it back on.
    Owner().SetActive(true);
    Engine::Transform& transform = GetTransform();
    // The old sequence must end before the callbacks and target below are replaced; otherwise its
    // completion would report the new target early, through the new callback.
    _sequence.Kill();
    Engine::Tweens::Kill(transform);
    _materialPropertyBlock.Clear();
    _materialPropertyBlock.SetFloat(OUTLINE_WIDTH, 0.0f);
    ApplyBlock();
    if (Engine::ShapeRenderer* renderer = _meshRenderer.Get()) {
        if (renderer->SharedMaterial()->HasProperty(OUTLINE_WIDTH)) {
            renderer->InstanceMaterial().SetFloat(OUTLINE_WIDTH, 0.0f);
        }
    }

    _onStopped = std::move(onStopped);
    _onClicked = std::move(onClicked);
    targetNumber = desiredNumber;
    // Blocks clicks until the completion step below sets it again.
    _hasStopped = false;
    _isThrowing = true;

    if (SquaredLength(_homePosition) < kZeroSquared) {
        _homePosition = transform.Position();
    }
    transform.SetPosition(_homePosition);

    // Keeps the table index within 0 to 5: a request of 0 uses face 1 and a request of 9 uses face
    // 6.
    const int face = std::clamp(desiredNumber, 1, 6);
    // Takes one number from the shared generator per throw, so adding or removing a draw here
    // shifts the results of later users of that generator.
    const float spin = Engine::Random::Shared().Range(0.0f, 360.0f);
    // The right-hand factor applies first: it brings the face up, and the spin about the vertical
    // then leaves that face on top. Swapping the factors would tip the face away from up.
    _finalRotation = Engine::Math::AngleAxis(spin, Engine::Math::Up) *
                     FromToRotation(faceLocalVectors[static_cast<std::size_t>(face - 1)], Engine::Math::Up);

    const float duration = EffectiveRollDuration();
    const float multiplier = EffectiveSpinMultiplier();
    // With 3 turns and a multiplier of 1 this gives 1080 degrees; a multiplier of 0.5 gives 540,
    // which is no longer a whole number of turns.
    const auto turns = [multiplier](int count) { return static_cast<float>(std::max(count, 0)) * 360.0f * multiplier; };
    const Engine::Vector3 spinDegrees(turns(_inPlaceSpinTurnsX), turns(_inPlaceSpinTurnsY),
                                      turns(_inPlaceSpinTurnsZ));
    const Engine::Vector3 home = _homePosition;
    const float upTime = duration * 0.5f;

    // Join starts the spin together with the rise, and the next Append waits for the longer of the
    // two. With a duration of 0.8 s the rise runs from 0 to 0.4, the spin from 0 to 0.8 and the
    // fall from 0.8 to 1.2; sound and dust come at 1.2 and the settle ends at 1.3.
    _sequence = Engine::Tweens::NewSequence();
    _sequence.OnStart([this] { PlayGameplaySound(0); })
        .Append(Engine::Tweens::Move(transform, home + Engine::Vector3(0.0f, _inPlaceLiftHeight, 0.0f), upTime)
                    .SetEase(_inPlaceMoveEaseUp))
        .Join(Engine::Tweens::RotateBy(transform, spinDegrees, duration).SetEase(Engine::Ease::Linear))
        .Append(Engine::Tweens::Move(transform, home, duration - upTime).SetEase(_inPlaceMoveEaseDown))
        .AppendCallback([this] {
            PlayGameplaySound(1);
            PlayLandParticle();
        })
        .Append(Engine::Tweens::RotateQuaternion(transform, _finalRotation, 0.1f).SetEase(Engine::Ease::OutBack))
        .OnComplete([this] {
            _isUnsticking = false;
            _supportStableTime = 0.0f;
            // Snaps to the exact pose, so no tween rounding is left when the face is read. The
            // flags change before the callback runs, so the callback already sees a stopped die.
            GetTransform().SetPositionAndRotation(_homePosition, _finalRotation);
            _hasStopped = true;
            _isThrowing = false;
            if (_onStopped) {
                // A copy: the callback may start the next throw, which replaces the held one.
                StopCallback onStopped = _onStopped;
                onStopped(*this, targetNumber);
            }
        })
        .SetLink(*this);
}

// Zero selects the roll sound, any other value the landing sound.
void RiggedDice::PlayGameplaySound(int which)
{
    _audioEffect->PlaySound(std::vector<System::Audio::EGameplayAudio>{
        which == 0 ? System::Audio::EGameplayAudio::RollDice : System::Audio::EGameplayAudio::OnDiceCollide});
}

void RiggedDice::StopHintAnimation()
{
    if (Engine::ClipAnimation* hint = _diceHintAnimation.Get()) {
        // Rewinding and sampling puts the die back in the clip's first pose before the stop,
        // instead of leaving it in mid-hint.
        hint->SetTime(HINT_CLIP, 0.0f);
        hint->Sample();
        hint->Stop();
    }
    GetTransform().SetLocalScale(Engine::Vector3(1.0f));
}

// The object is kept, not destroyed, so the same die can be thrown again.
void RiggedDice::DoRemove()
{
    _audioEffect->PlaySound(
        std::vector<System::Audio::EGameplayAudio>{System::Audio::EGameplayAudio::RemoveDice});
    Owner().SetActive(false);
}

void RiggedDice::PlayLandParticle()
{
    if (_particleSystem.empty()) {
        return;
    }
    Engine::SceneObject* dust = GetWorld().Templates().Instantiate(_particleSystem, &GetTransform());
    if (dust == nullptr) {
        return;
    }
    // Set in world space, because the dust is a child of the die and would otherwise start with
    // its tilt.
    dust->GetTransform().SetPositionAndRotation(_homePosition, Engine::Math::Identity());
    // The 0.25 s is a margin on top of the effect: a duration of 1 s and a longest particle life
    // of 0.5 s keep the dust for 1.75 s.
    float lifetime = 0.25f;
    if (auto* effect = dust->GetComponentInChildren<Engine::ParticleEffect>(true)) {
        effect->Play(true);
        lifetime += effect->Duration() + effect->MaxStartLifetime();
    }
    Engine::Destroy(dust, lifetime);
}

// Picks the face whose world direction has the largest dot product with up. Unrotated, with the
// default faces, face 5 scores 1 and wins; on an exact tie the lower number stays.
int RiggedDice::GetVisibleNumber() const
{
    const Engine::Quaternion rotation = GetTransform().Rotation();
    int best = 1;
    // Lower than any dot product of unit vectors, so the first face is accepted as the starting
    // best.
    float bestDot = -2.0f;
    for (std::size_t k = 0; k < faceLocalVectors.size(); ++k) {
        Engine::Vector3 face = faceLocalVectors[k];
        const float length = std::sqrt(SquaredLength(face));
        // A zero entry scores 0 instead of dividing by zero.
        face = length > 1e-5f ? face / length : Engine::Vector3(0.0f);
        const float dot = glm::dot(rotation * face, Engine::Math::Up);
        if (dot > bestDot) {
            bestDot = dot;
            best = static_cast<int>(k) + 1;
        }
    }
    return best;
}

void RiggedDice::Highlight(Engine::Color /*color*/, bool outline)
{
    const float width = outline ? HIGHLIGHT_WIDTH : 0.0f;
    _materialPropertyBlock.SetColor(OUTLINE_COLOR, HIGHLIGHT_COLOR);
    _materialPropertyBlock.SetFloat(OUTLINE_WIDTH, width);
    ApplyBlock();
    if (Engine::ShapeRenderer* renderer = _meshRenderer.Get()) {
        const auto& material = renderer->SharedMaterial();
        if (material->HasProperty(OUTLINE_COLOR) && material->HasProperty(OUTLINE_WIDTH)) {
            renderer->InstanceMaterial().SetColor(OUTLINE_COLOR, HIGHLIGHT_COLOR);
            renderer->InstanceMaterial().SetFloat(OUTLINE_WIDTH, width);
        }
    }
}

// Clearing the block also drops the highlight colour from it; the instance material keeps its
// colour and gets only the zero width.
void RiggedDice::ResetColor()
{
    _materialPropertyBlock.Clear();
    _materialPropertyBlock.SetFloat(OUTLINE_WIDTH, 0.0f);
    ApplyBlock();
    if (Engine::ShapeRenderer* renderer = _meshRenderer.Get()) {
        if (renderer->SharedMaterial()->HasProperty(OUTLINE_WIDTH)) {
            renderer->InstanceMaterial().SetFloat(OUTLINE_WIDTH, 0.0f);
        }
    }
}

float RiggedDice::OutlineWidth() const
{
    const Engine::ShapeRenderer* renderer = _meshRenderer.Get();
    return renderer != nullptr ? renderer->ResolveFloat(OUTLINE_WIDTH) : 0.0f;
}

// Chains callbacks in the order they were added, ignoring empty ones. The chain lasts until the
// next ThrowDice, which replaces it, so a listener meant for a throw has to be added after that
// throw has started.
void RiggedDice::Addlistener(StopCallback onStopped)
{
    if (!onStopped) {
        return;
    }
    if (!_onStopped) {
        _onStopped = std::move(onStopped);
        return;
    }
    _onStopped = [first = std::move(_onStopped), second = std::move(onStopped)](RiggedDice& die, int value) {
        first(die, value);
        second(die, value);
    };
}

void RiggedDice::OnMouseUpAsButton()
{
    if (!Clickable || !_hasStopped) {
        return;
    }
    const int visible = GetVisibleNumber();
    if (visible != targetNumber) {
        Engine::Log::ErrorF("{0} {1}", visible, targetNumber);
    }
    if (_onClicked) {
        // Runs from a copy because the callback may start a new throw, which overwrites the held
        // one while it is still executing.
        ClickCallback onClicked = _onClicked;
        onClicked(visible, *this);
    }
}

// Passes the block to the renderer; the methods here that edit the block call this afterwards.
// Without a renderer it does nothing.
void RiggedDice::ApplyBlock()
{
    if (Engine::ShapeRenderer* renderer = _meshRenderer.Get()) {
        renderer->SetPropertyBlock(_materialPropertyBlock);
    }
}

} // namespace Managements::Gameplay
