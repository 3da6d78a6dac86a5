// RiggedDice: a die of the battle that is not thrown by physics. The face it must show is chosen before
// the throw; the die then hops in place, spins a whole number of turns and settles with that face up,
// turned by a random angle about the vertical (the game's seeded generator) so that no two throws look
// alike. It reports when it has stopped, reads which face is really up, and can be outlined.
//
// A throw (ThrowDice) is one sequence: up by the lift height in half the roll duration while spinning
// (turnsX, turnsY, turnsZ whole turns times the speed multiplier, over the whole duration), down to home
// once the spin is over, the landing sound and dust, and a 0.1 s settle onto the final rotation; the die
// then stands exactly at home with exactly that rotation and the stop callback runs with the face. The
// duration is at least 0.05 s, the multiplier is kept within [0, 10] and negative turn counts count as 0.
// A new throw kills the running one, whose stop callback then never runs.
//
// Final rotation: the shortest turn that takes face n's local direction to world up, then the random turn
// about up. When the face points straight down (face 3 with the default faces) every axis at right angles
// to it is a shortest turn; one of them is taken, never a degenerate (NaN or identity) turn.
//
// Faces: faceLocalVectors[k - 1] is the local direction out of the face with k pips; when the first entry
// is the zero vector on waking the defaults are filled in: 1 back, 2 right, 3 down, 4 left, 5 up,
// 6 forward. A die whose home is still the zero vector at its first throw hops from where it stands.
#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "game/Fwd.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <array>
#include <functional>
#include <string>

namespace Engine {
class ClipAnimation;
class ShapeRenderer;
} // namespace Engine

namespace Managements::Gameplay {

class RiggedDice final : public Engine::Component
{
public:
    static constexpr const char* OUTLINE_COLOR = "_OutlineColorVertex";
    static constexpr const char* OUTLINE_WIDTH = "_OutlineWidth";
    static constexpr const char* HINT_CLIP = "Dice";
    static constexpr float HIGHLIGHT_WIDTH = 0.1f;
    // 32, 191, 0 in 8-bit channels: opaque green.
    static constexpr Engine::Color HIGHLIGHT_COLOR{0.1254902f, 0.7490196f, 0.0f, 1.0f};

    using StopCallback = std::function<void(RiggedDice&, int)>;
    using ClickCallback = std::function<void(int, RiggedDice&)>;

    // The shortest rotation taking `from` onto `to` (both non-zero); opposite vectors turn half a turn
    // about an axis at right angles to `from`.
    static Engine::Quaternion FromToRotation(Engine::Vector3 from, Engine::Vector3 to);

    std::array<Engine::Vector3, 6> faceLocalVectors{};

    // Scene wiring (the die template): the outlined mesh, the landing dust template, the hint clip.
    void SetSceneReferences(Engine::ShapeRenderer* meshRenderer, std::string landingDustTemplate,
                            Engine::ClipAnimation* hintAnimation);

    // Borrowed services of the container (a missing sound service leaves the sounds out).
    void Initialize(System::Audio::IAudioEffect* audioEffect,
                    Voskari::TaskDomain::Abstraction::ITaskRunner* taskRunner);
    void SetHomePosition(Engine::Vector3 position) { _homePosition = position; }
    Engine::Vector3 HomePosition() const { return _homePosition; }
    void SetInPlaceRollTuning(float liftHeight, float duration, int turnsX, int turnsY, int turnsZ);
    void SetInPlaceSpinSpeedMultiplier(float multiplier) { _inPlaceSpinSpeedMultiplier = multiplier; }
    // startPosition and targetPosition are not used: the die hops in place.
    void ThrowDice(Engine::Vector3 startPosition, Engine::Vector3 targetPosition, int desiredNumber,
                   StopCallback onStopped, ClickCallback onClicked);
    void StopHintAnimation();
    void DoRemove();
    void PlayLandParticle();
    int GetVisibleNumber() const;
    // The colour is not used: the outline is always the highlight green.
    void Highlight(Engine::Color color, bool outline);
    void ResetColor();
    void Addlistener(StopCallback onStopped);
    // The click reaction: ignored unless clickable and stopped; a face that differs from the target logs
    // both ("{visible} {target}") at error level before the click callback runs.
    void OnMouseUpAsButton();

    bool Clickable = false;
    int targetNumber = 0;
    bool HasStopped() const { return _hasStopped; }
    bool IsThrowing() const { return _isThrowing; }
    // The duration, multiplier and turns as a throw uses them (after the limits above).
    float EffectiveRollDuration() const;
    float EffectiveSpinMultiplier() const;
    float OutlineWidth() const;
    Engine::Quaternion LastFinalRotation() const { return _finalRotation; }

protected:
    void Awake() override;

private:
    void ApplyBlock();
    void PlayGameplaySound(int which);

    // Tuning.
    float _inPlaceLiftHeight = 2.0f;
    float _inPlaceRollDuration = 0.8f;
    int _inPlaceSpinTurnsX = 3;
    int _inPlaceSpinTurnsY = 2;
    int _inPlaceSpinTurnsZ = 3;
    float _inPlaceSpinSpeedMultiplier = 1.0f;
    Engine::Ease _inPlaceMoveEaseUp = Engine::Ease::OutQuad;
    Engine::Ease _inPlaceMoveEaseDown = Engine::Ease::InQuad;

    Engine::Ref<Engine::ShapeRenderer> _meshRenderer;
    Engine::PropertyBlock _materialPropertyBlock;
    Engine::Color _startOutlineColor;
    std::string _particleSystem;
    Engine::Ref<Engine::ClipAnimation> _diceHintAnimation;

    Engine::Vector3 _homePosition{0.0f};
    Engine::Quaternion _finalRotation = Engine::Math::Identity();
    bool _hasStopped = false;
    bool _isThrowing = false;
    StopCallback _onStopped;
    ClickCallback _onClicked;
    bool _isUnsticking = false;
    float _supportStableTime = 0.0f;
    Engine::Sequence _sequence;

    Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> _audioEffect;
    Voskari::TaskDomain::Abstraction::ITaskRunner* _taskRunner = nullptr;
};

} // namespace Managements::Gameplay
