// Tweens: the ways to make a tween, and to stop or ask about tweens by target or id.
//
// Every function returns a handle that plays from now (see Tween.h for the rules all tweens follow);
// durations are seconds. The target of each tween is the first argument (a transform, a component or a
// material) and the tween stops untouched once the target's object is destroyed. End values are reached
// exactly when a tween completes, whatever its ease.
//
// Meaning of the less obvious ones:
//  - Rotate turns to the given world Euler angles the short way; RotateQuaternion the same to a rotation;
//    LocalRotate to local Euler angles; RotateBy adds the given local Euler angles over the duration and may
//    turn more than once around (720 on one axis spins twice).
//  - PunchScale swings the scale away from where it is by up to `punch` and back: `vibrato` half-swings
//    that shrink to nothing by the end, the swings back past the start scaled by `elasticity` (0 to 1).
//    It ends on the start scale. Linear ease by default.
//  - Jump moves to the world point while hopping `count` times `power` units high (parabolic hops).
//  - Fade changes only the alpha; ColorTo the whole colour. A material's "_Color" unless a property
//    name is given.
//  - Size tweens a rect transform's size delta; AnchoredPosition its anchored position.
//  - Value tweens a number from `from` to `to` and hands every step to onUpdate; it has no target (link
//    it to its owner with SetLink).
//  - DelayedCall runs the callback after the delay (scaled time unless unscaled); kill it like a tween.
//
// Kill(target) stops every tween on that target and every sequence holding one; Kill(id) every tween
// with that id. IsTweening answers whether such a tween is still active.
#pragma once

#include "engine/scene/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class Material;
class Object;
class RectTransform;
class Slider;
class SpriteRenderer;
class Transform;

class Tweens
{
public:
    // ---- transforms ----
    static Tween Move(Transform& target, Vector3 to, float duration);
    static Tween MoveX(Transform& target, float to, float duration);
    static Tween MoveY(Transform& target, float to, float duration);
    static Tween MoveZ(Transform& target, float to, float duration);
    static Tween LocalMove(Transform& target, Vector3 to, float duration);
    static Tween LocalMoveX(Transform& target, float to, float duration);
    static Tween LocalMoveY(Transform& target, float to, float duration);
    static Tween LocalMoveZ(Transform& target, float to, float duration);
    static Tween Rotate(Transform& target, Vector3 eulerDegrees, float duration);
    static Tween RotateQuaternion(Transform& target, Quaternion to, float duration);
    static Tween LocalRotate(Transform& target, Vector3 eulerDegrees, float duration);
    static Tween RotateBy(Transform& target, Vector3 eulerDegrees, float duration);
    static Tween Scale(Transform& target, Vector3 to, float duration);
    static Tween Scale(Transform& target, float to, float duration);
    static Tween PunchScale(Transform& target, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween Jump(Transform& target, Vector3 to, float power, int count, float duration);

    // ---- interface ----
    static Tween Fade(CanvasGroup& target, float to, float duration);
    static Tween Fade(Graphic& target, float to, float duration);
    static Tween ColorTo(Graphic& target, Color to, float duration);
    static Tween FillAmount(Image& target, float to, float duration);
    static Tween AnchoredPosition(RectTransform& target, Vector2 to, float duration);
    static Tween Size(RectTransform& target, Vector2 to, float duration);
    static Tween SliderValue(Slider& target, float to, float duration);
    // The image's pixels-per-unit multiplier.
    static Tween PixelsPerUnit(Image& target, float to, float duration);

    // ---- world rendering ----
    static Tween Fade(SpriteRenderer& target, float to, float duration);
    static Tween ColorTo(SpriteRenderer& target, Color to, float duration);
    static Tween Fade(const std::shared_ptr<Material>& target, float to, float duration,
                      std::string_view property = "_Color");
    static Tween ColorTo(const std::shared_ptr<Material>& target, Color to, float duration,
                         std::string_view property = "_Color");

    // ---- values, calls, sequences ----
    static Tween Value(float from, float to, float duration, std::function<void(float)> onUpdate);
    static Tween DelayedCall(float delay, std::function<void()> callback, bool unscaled = false);
    static Sequence NewSequence();

    // ---- stopping and asking ----
    static int Kill(const Transform& target, bool complete = false);
    static int Kill(const Object& target, bool complete = false);
    static int Kill(const Material& target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static bool IsTweening(const Transform& target);
    static bool IsTweening(const Object& target);
    static bool IsTweening(std::string_view id);
    // Tweens and sequences of the current world still playing by themselves.
    static std::size_t ActiveCount();
};

} // namespace Engine
