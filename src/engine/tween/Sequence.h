// Sequence: a tween made of other tweens, intervals and callbacks laid out on one timeline.
//
// Placement rules (times in seconds from the sequence's start):
//  - Append puts a tween at the sequence's current end; AppendInterval moves the end later; AppendCallback
//    puts a callback at the end.
//  - Join puts a tween at the start time of the element placed last (an appended, joined or inserted tween
//    or callback), so it plays alongside it.
//  - Insert / InsertCallback put an element at an absolute time.
//  - The sequence lasts until its last element ends. A tween's delay counts as part of its length inside
//    the sequence; an endless tween counts as one loop.
// Elements are played in order of their start time (ties in the order they were added), so within one
// frame a tween that ends is finished before the next one reads its start value. A tween added to a
// sequence belongs to it from then on: it no longer plays by itself and is driven by the sequence's time.
// The sequence's ease shapes its whole timeline. Callbacks run once per pass while the sequence plays
// forward; a restarting loop runs them again.
//
// Like every tween a sequence plays from the moment it is made, so an empty one finishes in the next tween
// phase. A sequence meant to be filled later is made paused and kept (Pause, SetAutoKill(false)), filled,
// and then started with Play; Restart plays a kept one again from its start.
#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

class Sequence : public Tween
{
public:
    Sequence() = default;

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    // The settings of Tween, returning the sequence so that placing can go on after them.
    Sequence& SetEase(Ease ease) { return Chain(Tween::SetEase(ease)); }
    Sequence& SetDelay(float seconds) { return Chain(Tween::SetDelay(seconds)); }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart)
    {
        return Chain(Tween::SetLoops(loops, type));
    }
    Sequence& SetUnscaled(bool unscaled = true) { return Chain(Tween::SetUnscaled(unscaled)); }
    Sequence& SetId(std::string id) { return Chain(Tween::SetId(std::move(id))); }
    Sequence& SetLink(const Object& owner) { return Chain(Tween::SetLink(owner)); }
    Sequence& SetAutoKill(bool autoKill) { return Chain(Tween::SetAutoKill(autoKill)); }
    Sequence& OnStart(std::function<void()> callback) { return Chain(Tween::OnStart(std::move(callback))); }
    Sequence& OnUpdate(std::function<void()> callback) { return Chain(Tween::OnUpdate(std::move(callback))); }
    Sequence& OnComplete(std::function<void()> callback)
    {
        return Chain(Tween::OnComplete(std::move(callback)));
    }

private:
    friend class TweenRunner;
    Sequence& Chain(Tween&) { return *this; }
    Sequence(TweenRunner* runner, std::uint32_t index, std::uint32_t generation)
        : Tween(runner, index, generation)
    {}
};

} // namespace Engine
