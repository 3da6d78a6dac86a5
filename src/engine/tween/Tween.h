// Tween: a handle to one running animation of a value (a tween) or to a sequence of them.
//
// Handles are small values that may be kept across frames; a handle whose tween has finished or been
// killed is simply inactive, and every operation on it does nothing (setters return the handle so that
// settings chain: `Tweens::Move(t, to, 0.5f).SetEase(Ease::OutBack).OnComplete(done);`).
//
// The rules every tween follows (see TweenRunner for the frame step):
//  - A tween plays from the moment it is made. Settings made in the same frame apply from its start. Its
//    first step is the next tween phase of the frame loop (the phase after routines and before late
//    update), which advances it by that frame's delta; a tween made inside the tween phase (by another
//    tween's callback) first steps in the next frame.
//  - The start value is read when the tween starts, after its delay, not when it is made; a tween inside a
//    sequence reads it when the sequence reaches it, so chained moves start where the previous one ended.
//  - Loops: 1 by default; -1 loops without end. Restart jumps back to the start value at each loop; Yoyo
//    plays every second loop backwards (two yoyo loops end back at the start value).
//  - A tween updates with the scaled frame delta (time scale 0 stops it) unless SetUnscaled(true); a tween
//    inside a sequence follows its sequence's time.
//  - A tween on a component or scene object (its target) stops, without touching the target and without
//    callbacks, once the target is destroyed. SetLink ties a tween to a further object in the same way;
//    link every tween whose callbacks reach into a component to that component.
//  - Kill stops a tween where it is (no completion callback) or, with complete = true, jumps it to its end
//    first (its completion runs). Killing a tween that sits inside a sequence does nothing: kill the
//    sequence.
#pragma once

#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

class Object;
class TweenRunner;

enum class LoopType
{
    Restart,
    Yoyo,
};

class Tween
{
public:
    Tween() = default;

    // True until the tween completes or is killed (also while it waits for its delay or is paused); a
    // tween kept with SetAutoKill(false) stays active after it completes, until it is killed.
    bool IsActive() const;
    // Active, not paused, and past its delay.
    bool IsPlaying() const;
    // Total length: delay excluded, all loops included; -1 for endless loops; 0 for an inactive handle.
    float Duration() const;
    // Seconds played since the start, delay excluded.
    float Elapsed() const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetId(std::string id);
    // Killed silently when this object is destroyed. One link per tween; a later call replaces it.
    Tween& SetLink(const Object& owner);
    // Kept when finished, so that Restart can play it again; such a tween must be killed by its owner.
    Tween& SetAutoKill(bool autoKill);

    // Runs when the tween starts playing (after its delay), once.
    Tween& OnStart(std::function<void()> callback);
    // Runs after every step that changed the value.
    Tween& OnUpdate(std::function<void()> callback);
    // Runs when the last loop ends (never for endless loops).
    Tween& OnComplete(std::function<void()> callback);

    void Pause();
    void Play();
    // Back to the start of the first loop (values too) and playing; for tweens kept with SetAutoKill(false).
    void Restart();
    void Kill(bool complete = false);

    friend bool operator==(const Tween&, const Tween&) = default;

protected:
    friend class TweenRunner;
    friend class Sequence;
    Tween(TweenRunner* runner, std::uint32_t index, std::uint32_t generation)
        : _runner(runner), _index(index), _generation(generation)
    {}

    TweenRunner* _runner = nullptr;
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

} // namespace Engine
