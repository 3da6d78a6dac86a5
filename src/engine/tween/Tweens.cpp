/*
 * Turns each request to animate something into a track, a pair of functions that read the start
 * value and write a blended one, and hands it to the shared TweenRunner, which returns the handle.
 * Plain values go through Between, reached by way of a helper for transforms, components or
 * materials; rotations, punches, jumps and bare numbers build their own track. Nothing is read or
 * written at the call: the runner captures the start when the tween begins, then applies eased
 * progress. Each helper also picks the key address that the kill and is-tweening calls further
 * down must pass again to find the tween.
 */
#include "engine/tween/Tweens.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

// Exact at both ends, so a finished tween lands on its end value bit for bit.
template <class V>
V Lerp(V a, V b, float t)
{
    // The end cases return the inputs untouched because the formula can miss `b` by a rounding
    // error. Progress outside 0 to 1 is not clamped, so a back ease extrapolates: from 0 to 10 at
    // 1.1 gives 11.
    if (t == 0.0f) {
        return a;
    }
    if (t == 1.0f) {
        return b;
    }
    return a + (b - a) * t;
}

// Blends channel by channel with the float version, so the exact ends hold for each channel, alpha
// included. It has to stay above the first use of Lerp with colours, since a specialisation must
// be declared before the template is instantiated for that type.
template <>
Color Lerp(Color a, Color b, float t)
{
    return Color(Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t));
}

// A tween from the value read at its start to `to`.
template <class V, class Get, class Set>
Tween Between(float duration, const void* key, ObjectId alive, V to, Get get, Set set)
{
    // The start value sits on the heap because two separate functions need it: capture writes it,
    // apply reads it. Shared ownership keeps it alive as long as either function, or a copy of
    // one, exists. Capture must run before apply, or the blend begins from a default value.
    auto from = std::make_shared<V>();
    TweenRunner::Track track{[from, get] { *from = get(); },
                             [from, to, set](float eased) { set(Lerp(*from, to, eased)); }};
    return TweenRunner::Shared().Create(duration, std::move(track), key, alive);
}

// Keys the tween by the transform's own address, which is what Kill and IsTweening for a Transform
// pass. A transform is guarded through its owner's id, so the raw pointer held by the functions is
// only used while that owner lives.
template <class V, class Get, class Set>
Tween OnTransform(Transform& target, float duration, V to, Get get, Set set)
{
    Transform* transform = &target;
    return Between<V>(
        duration, transform, target.Owner().Id(), to, [transform, get] { return get(*transform); },
        [transform, set](V value) { set(*transform, value); });
}

template <class C, class V, class Get, class Set>
Tween OnComponent(C& target, float duration, V to, Get get, Set set)
{
    // The typed pointer is kept for get and set, while the key is converted to the base first.
    // With multiple inheritance the two addresses can differ, and once turned into a `const void*`
    // they would no longer compare equal.
    C* component = &target;
    // Keyed by the Object part, as Kill(const Object&) asks.
    const Object* key = component;
    return Between<V>(
        duration, key, target.Id(), to, [component, get] { return get(*component); },
        [component, set](V value) { set(*component, value); });
}

template <class V, class Get, class Set>
Tween OnMaterial(const std::shared_ptr<Material>& target, float duration, V to, Get get, Set set)
{
    if (target == nullptr) {
        // A null material still yields a real tween: it lasts the full duration with nothing to
        // read or write, so chained callbacks and sequence timing work as usual.
        return TweenRunner::Shared().Create(duration, {}, nullptr, {});
    }
    // The functions hold shared ownership of the material, so it cannot be freed while the tween
    // keeps them. That is why no object id is passed for a liveness check. The key is the bare
    // material address, as Kill for a Material expects.
    std::shared_ptr<Material> material = target;
    return Between<V>(
        duration, material.get(), ObjectId{}, to, [material, get] { return get(*material); },
        [material, set](V value) { set(*material, value); });
}

} // namespace

// ---- transforms -------------------------------------------------------------------------------------

Tween Tweens::Move(Transform& target, Vector3 to, float duration)
{
    return OnTransform(
        target, duration, to, [](Transform& t) { return t.Position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

Tween Tweens::MoveX(Transform& target, float to, float duration)
{
    return OnTransform(
        target, duration, to, [](Transform& t) { return t.Position().x; },
        [](Transform& t, float v) {
            // Reads the whole position again on every step and replaces one axis, so changes made
            // to the other axes meanwhile survive. MoveX and MoveY can therefore run on one
            // transform at the same time.
            Vector3 p = t.Position();
            p.x = v;
            t.SetPosition(p);
        });
}

Tween Tweens::MoveY(Transform& target, float to, float duration)
{
    return OnTransform(
        target, duration, to, [](Transform& t) { return t.Position().y; },
        [](Transform& t, float v) {
            Vector3 p = t.Position();
            p.y = v;
            t.SetPosition(p);
        });
}

Tween Tweens::MoveZ(Transform& target, float to, float duration)
{
    return OnTransform(
        target, duration, to, [](Transform& t) { return t.Position().z; },
        [](Transform& t, float v) {
            Vector3 p = t.Position();
            p.z = v;
            t.SetPosition(p);
        });
}

Tween Tweens::LocalMove(Transform& target, Vector3 to, float duration)
{
    return OnTransform(
        target, duration, to, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

Tween Tweens::LocalMoveX(Transform& target, float to, float duration)
{
    return OnTransform(
        target, duration, to, [](Transform& t) { return t.LocalPosition().x; },
        [](Transform& t, float v) {
            // Same read, replace one axis, write back as in MoveX, but in the parent's space, so a
            // moving parent carries the tweened object along.
            Vector3 p = t.LocalPosition();
            p.x = v;
            t.SetLocalPosition(p);
        });
}

Tween Tweens::LocalMoveY(Transform& target, float to, float duration)
{
    return OnTransform(
        target, duration, to, [](Transform& t) { return t.LocalPosition().y; },
        [](Transform& t, float v) {
            Vector3 p = t.LocalPosition();
            p.y = v;
            t.SetLocalPosition(p);
        });
}

Tween Tweens::LocalMoveZ(Transform& target, float to, float duration)
{
    return OnTransform(
        target, duration, to, [](Transform& t) { return t.LocalPosition().z; },
        [](Transform& t, float v) {
            Vector3 p = t.LocalPosition();
            p.z = v;
            t.SetLocalPosition(p);
        });
}

Tween Tweens::RotateQuaternion(Transform& target, Quaternion to, float duration)
{
    Transform* transform = &target;
    auto from = std::make_shared<Quaternion>();
    // slerp expects unit quaternions, so the caller's value is normalised once here rather than on
    // every step.
    const Quaternion end = glm::normalize(to);
    TweenRunner::Track track{[from, transform] { *from = transform->Rotation(); },
                             [from, end, transform](float eased) {
                                 // slerp is used instead of Lerp because a component-wise blend
                                 // would not keep unit length. It may negate one side to take the
                                 // shorter arc, so full progress returns the stored end itself
                                 // rather than a computed equivalent.
                                 transform->SetRotation(eased == 1.0f ? end : glm::slerp(*from, end, eased));
                             }};
    return TweenRunner::Shared().Create(duration, std::move(track), transform, target.Owner().Id());
}

Tween Tweens::Rotate(Transform& target, Vector3 eulerDegrees, float duration)
{
    // Converting to a quaternion drops whole turns: 370 degrees on one axis ends as 10, and going
    // from 0 to 270 turns 90 degrees backwards. Use RotateBy where the number of turns matters.
    return RotateQuaternion(target, Math::FromEuler(eulerDegrees), duration);
}

Tween Tweens::LocalRotate(Transform& target, Vector3 eulerDegrees, float duration)
{
    Transform* transform = &target;
    auto from = std::make_shared<Quaternion>();
    // The target angles are converted once, and the turn then follows the shorter arc in the
    // parent's space, with the same exact end as RotateQuaternion.
    const Quaternion end = Math::FromEuler(eulerDegrees);
    TweenRunner::Track track{[from, transform] { *from = transform->LocalRotation(); },
                             [from, end, transform](float eased) {
                                 transform->SetLocalRotation(eased == 1.0f ? end
                                                                           : glm::slerp(*from, end, eased));
                             }};
    return TweenRunner::Shared().Create(duration, std::move(track), transform, target.Owner().Id());
}

Tween Tweens::RotateBy(Transform& target, Vector3 eulerDegrees, float duration)
{
    Transform* transform = &target;
    auto from = std::make_shared<Vector3>();
    TweenRunner::Track track{[from, transform] { *from = transform->LocalEulerAngles(); },
                             [from, eulerDegrees, transform](float eased) {
                                 // Works on angles rather than quaternions so that full turns are
                                 // kept: adding 720 on one axis gives 180 at progress 0.25 and 360
                                 // at 0.5. Each step starts from the captured angles, not the
                                 // previous frame's, so rounding errors do not build up.
                                 transform->SetLocalEulerAngles(*from + eulerDegrees * eased);
                             }};
    return TweenRunner::Shared().Create(duration, std::move(track), transform, target.Owner().Id());
}

Tween Tweens::Scale(Transform& target, Vector3 to, float duration)
{
    return OnTransform(
        target, duration, to, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

Tween Tweens::Scale(Transform& target, float to, float duration)
{
    // Uses the same factor on all three axes; the Vector3 argument selects the other overload.
    return Scale(target, Vector3(to), duration);
}

Tween Tweens::PunchScale(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity)
{
    Transform* transform = &target;
    auto from = std::make_shared<Vector3>();
    // At least one swing, so a zero or negative vibrato still punches once.
    const float swings = static_cast<float>(std::max(vibrato, 1));
    const float back = std::clamp(elasticity, 0.0f, 1.0f);
    TweenRunner::Track track{[from, transform] { *from = transform->LocalScale(); },
                             [from, punch, swings, back, transform](float t) {
                                 // Each half period of the sine is one swing, alternating outwards
                                 // and back. With vibrato 10 and elasticity 0.5, progress 0.05
                                 // gives wave 1 and strength 0.95; progress 0.15 gives wave -1,
                                 // halved to -0.5, and strength -0.425. Elasticity 0 removes the
                                 // backward swings.
                                 float wave = std::sin(std::numbers::pi_v<float> * swings * t);
                                 if (wave < 0.0f) {
                                     wave *= back;
                                 }
                                 // From progress 1 on the strength is exactly zero, so the scale
                                 // rests on its start value. Without the test, an ease that
                                 // overshoots 1 would make the fading factor negative and swing
                                 // again.
                                 const float strength = t >= 1.0f ? 0.0f : (1.0f - t) * wave;
                                 transform->SetLocalScale(*from + punch * strength);
                             }};
    Tween tween = TweenRunner::Shared().Create(duration, std::move(track), transform, target.Owner().Id());
    // The runner's default OutQuad would crowd the swings into the early part of the duration;
    // linear spaces them evenly. Callers can still set another ease on the returned handle.
    tween.SetEase(Ease::Linear);
    return tween;
}

Tween Tweens::Jump(Transform& target, Vector3 to, float power, int count, float duration)
{
    Transform* transform = &target;
    auto from = std::make_shared<Vector3>();
    const float hops = static_cast<float>(std::max(count, 1));
    TweenRunner::Track track{[from, transform] { *from = transform->Position(); },
                             [from, to, power, hops, transform](float t) {
                                 Vector3 position = Lerp(*from, to, t);
                                 // The hop is added only strictly between the ends, so the landing
                                 // is exactly `to` and an overshooting ease just continues along
                                 // the straight line.
                                 if (t > 0.0f && t < 1.0f) {
                                     const float f = t * hops;
                                     // `u` is the fraction of the current hop, and 4u(1-u) is a
                                     // parabola that is 0 at both ends and 1 in the middle. With
                                     // two hops of power 3, progress 0.25 gives u 0.5 and adds 3,
                                     // progress 0.5 touches the line again, and 0.625 gives u 0.25
                                     // and adds 2.25.
                                     const float u = f - std::floor(f);
                                     position.y += power * 4.0f * u * (1.0f - u);
                                 }
                                 transform->SetPosition(position);
                             }};
    return TweenRunner::Shared().Create(duration, std::move(track), transform, target.Owner().Id());
}

// ---- interface --------------------------------------------------------------------------------------

Tween Tweens::Fade(CanvasGroup& target, float to, float duration)
{
    // The value reaches the setter unclamped here, as in the other component tweens, so an
    // overshooting ease hands it numbers beyond `to`.
    return OnComponent(
        target, duration, to, [](CanvasGroup& g) { return g.Alpha(); },
        [](CanvasGroup& g, float v) { g.SetAlpha(v); });
}

Tween Tweens::Fade(Graphic& target, float to, float duration)
{
    return OnComponent(
        target, duration, to, [](Graphic& g) { return g.Alpha(); },
        [](Graphic& g, float v) { g.SetAlpha(v); });
}

Tween Tweens::ColorTo(Graphic& target, Color to, float duration)
{
    return OnComponent(
        target, duration, to, [](Graphic& g) { return g.GetColor(); },
        [](Graphic& g, Color v) { g.SetColor(v); });
}

Tween Tweens::FillAmount(Image& target, float to, float duration)
{
    return OnComponent(
        target, duration, to, [](Image& i) { return i.FillAmount(); },
        [](Image& i, float v) { i.SetFillAmount(v); });
}

Tween Tweens::PixelsPerUnit(Image& target, float to, float duration)
{
    return OnComponent(
        target, duration, to, [](Image& i) { return i.PixelsPerUnitMultiplier(); },
        [](Image& i, float v) { i.SetPixelsPerUnitMultiplier(v); });
}

Tween Tweens::AnchoredPosition(RectTransform& target, Vector2 to, float duration)
{
    return OnComponent(
        target, duration, to, [](RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
}

Tween Tweens::Size(RectTransform& target, Vector2 to, float duration)
{
    return OnComponent(
        target, duration, to, [](RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); });
}

Tween Tweens::SliderValue(Slider& target, float to, float duration)
{
    return OnComponent(
        target, duration, to, [](Slider& s) { return s.Value(); }, [](Slider& s, float v) { s.SetValue(v); });
}

// ---- world rendering --------------------------------------------------------------------------------

Tween Tweens::Fade(SpriteRenderer& target, float to, float duration)
{
    return OnComponent(
        target, duration, to, [](SpriteRenderer& s) { return s.GetColor().a; },
        [](SpriteRenderer& s, float v) {
            // The colour is read afresh each step and only its alpha replaced, so a tint changed
            // elsewhere during the fade is kept.
            Color c = s.GetColor();
            c.a = v;
            s.SetColor(c);
        });
}

Tween Tweens::ColorTo(SpriteRenderer& target, Color to, float duration)
{
    // Writes alpha as well as the tint. If a Fade runs on the same sprite, both set alpha each
    // frame and the tween made later wins, since tweens step in creation order.
    return OnComponent(
        target, duration, to, [](SpriteRenderer& s) { return s.GetColor(); },
        [](SpriteRenderer& s, Color v) { s.SetColor(v); });
}

Tween Tweens::Fade(const std::shared_ptr<Material>& target, float to, float duration,
                   std::string_view property)
{
    // The name is resolved once, up front, and the functions keep only the number. The text behind
    // `property` therefore need not outlive this call, and no lookup by name happens per step.
    const int id = Shader::PropertyId(property);
    return OnMaterial(
        target, duration, to, [id](Material& m) { return m.GetColor(id).a; },
        [id](Material& m, float v) {
            Color c = m.GetColor(id);
            c.a = v;
            m.SetColor(id, c);
        });
}

Tween Tweens::ColorTo(const std::shared_ptr<Material>& target, Color to, float duration,
                      std::string_view property)
{
    const int id = Shader::PropertyId(property);
    return OnMaterial(
        target, duration, to, [id](Material& m) { return m.GetColor(id); },
        [id](Material& m, Color v) { m.SetColor(id, v); });
}

// ---- values, calls, sequences -----------------------------------------------------------------------

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onUpdate)
{
    // There is no capture function because the start is given, not read. An empty onUpdate is
    // allowed and the tween simply runs its time. With no key or liveness id, the tween cannot be
    // found by target, and anything the callback refers to must outlive it unless the tween is
    // linked to an owner.
    TweenRunner::Track track{{}, [from, to, onUpdate = std::move(onUpdate)](float eased) {
                                 if (onUpdate) {
                                     onUpdate(Lerp(from, to, eased));
                                 }
                             }};
    return TweenRunner::Shared().Create(duration, std::move(track));
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool unscaled)
{
    // An empty track of zero length: once the delay has passed there is nothing left to play, so
    // the tween completes and the completion callback is the delayed call. Calling OnComplete on
    // the returned handle would touch that same slot. If the world ends first, its tweens are
    // cleared without callbacks and the call never happens.
    Tween tween = TweenRunner::Shared().Create(0.0f, {});
    tween.SetDelay(delay).SetUnscaled(unscaled).SetEase(Ease::Linear).OnComplete(std::move(callback));
    return tween;
}

Sequence Tweens::NewSequence()
{
    return TweenRunner::Shared().CreateSequence();
}

// ---- stopping and asking ----------------------------------------------------------------------------

int Tweens::Kill(const Transform& target, bool complete)
{
    // Matches the key set by OnTransform and the hand-built transform tracks. The result counts
    // top-level entries, so one sequence holding three tweens of this transform counts as 1.
    return TweenRunner::Shared().KillTarget(&target, complete);
}
int Tweens::Kill(const Object& target, bool complete)
{
    // Binding to the Object base yields the same address OnComponent stored, whatever the
    // component's concrete type. Only that component matches, so tweens keyed by another component
    // of the same scene object are not found.
    return TweenRunner::Shared().KillTarget(&target, complete);
}
int Tweens::Kill(const Material& target, bool complete)
{
    return TweenRunner::Shared().KillTarget(&target, complete);
}
int Tweens::Kill(std::string_view id, bool complete)
{
    return TweenRunner::Shared().KillId(id, complete);
}
bool Tweens::IsTweening(const Transform& target)
{
    return TweenRunner::Shared().IsTweeningTarget(&target);
}
bool Tweens::IsTweening(const Object& target)
{
    return TweenRunner::Shared().IsTweeningTarget(&target);
}
bool Tweens::IsTweening(std::string_view id)
{
    return TweenRunner::Shared().IsTweeningId(id);
}

std::size_t Tweens::ActiveCount()
{
    // With no current world the runner gets null, which it takes to mean every world, so the
    // result is then the total rather than zero.
    return TweenRunner::Shared().ActiveCount(World::CurrentOrNull());
}

} // namespace Engine
