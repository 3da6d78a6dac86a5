// TweenRunner: owns every tween and sequence and steps them once a frame in the tween phase.
//
// There is one runner for the process (Shared()); tween handles refer to it by slot and generation, so a
// handle kept past its tween is harmless. Each tween belongs to the world that was current when it was
// made: that world's tween phase steps it (Step with the frame's scaled and unscaled deltas), and when the
// world ends its tweens are cleared (Clear), so no tween outlives its world.
//
// Step order: top-level tweens step in the order they were made. Callbacks may make, kill or change
// tweens during the step: tweens made then join after the step (their first step is next frame), tweens
// killed then stop at once and their slots are reused only after the step.
//
// Kill by target and IsTweening by target match the object a tween was made for (the transform for a
// move, the image for a fade, ...) and also any top-level sequence that holds such a tween, so killing a
// target's tweens stops the sequences that animate it.
#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class TweenRunner
{
public:
    // What a tween does to its value: read the start value, then apply an eased progress (0 start, 1 end;
    // back eases go beyond). Either may be empty (a delayed call has neither).
    struct Track
    {
        std::function<void()> capture;
        std::function<void(float)> apply;
    };

    static TweenRunner& Shared();

    TweenRunner() = default;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // A tween over duration seconds. targetKey names what it animates (for kill and is-tweening by
    // target; nullptr for nothing); while targetAlive names a live object the tween plays, once that object
    // is destroyed the tween stops without touching anything. The default ease is OutQuad.
    Tween Create(float duration, Track track, const void* targetKey = nullptr, ObjectId targetAlive = {});
    // An empty sequence (linear ease by default).
    Sequence CreateSequence();

    // One frame of the tween phase for the tweens of one world.
    void Step(const void* world, float scaledDelta, float unscaledDelta);
    // Kills the tweens of one world (every tween for null) without callbacks.
    void Clear(const void* world = nullptr);

    // Number of tweens and sequences of a world (of all worlds for null) that play by themselves (not
    // inside a sequence) and are still active.
    std::size_t ActiveCount(const void* world = nullptr) const;

    // These return how many top-level tweens or sequences were killed.
    int KillTarget(const void* targetKey, bool complete = false);
    int KillId(std::string_view id, bool complete = false);
    bool IsTweeningTarget(const void* targetKey) const;
    bool IsTweeningId(std::string_view id) const;

private:
    friend class Tween;
    friend class Sequence;

    static constexpr std::uint32_t None = 0xFFFFFFFFu;

    enum class Placement
    {
        Append,
        Join,
        Insert,
        Interval,
        Callback,
        InsertCallback,
    };

    struct Item
    {
        Placement placement = Placement::Append;
        std::uint32_t node = None;
        float at = 0.0f; // Insert time, or Interval length
        std::function<void()> callback;
        // Resolved layout.
        float start = 0.0f;
        float length = 0.0f;
        bool fired = false;
    };

    struct Node
    {
        std::uint32_t generation = 1;
        bool used = false;
        bool isSequence = false;
        bool killed = false;
        bool paused = false;
        bool started = false;
        bool captured = false;
        bool completed = false;
        bool autoKill = true;
        bool unscaled = false;
        float duration = 0.0f;
        float delay = 0.0f;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        double elapsed = 0.0; // since creation, delay included (top level only)
        int lastLoop = 0;
        float lastApplied = -1.0f; // child time last applied inside a sequence
        std::string id;
        const void* world = nullptr;
        const void* targetKey = nullptr;
        ObjectId targetId;
        ObjectId linkId;
        std::uint32_t parent = None;
        Track track;
        std::function<void()> onStart;
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
        // Sequences only.
        std::vector<Item> items;
        std::vector<std::uint32_t> order; // items by start time
        float length = 0.0f;
        bool laidOut = false;
    };

    Node* Find(std::uint32_t index, std::uint32_t generation);
    const Node* Find(std::uint32_t index, std::uint32_t generation) const;
    std::uint32_t NewNode();
    void Register(std::uint32_t index);

    bool TargetsAlive(const Node& node) const;
    bool Holds(std::uint32_t index, const void* targetKey) const;
    void MarkKilled(std::uint32_t index);
    void CompleteAndKill(std::uint32_t index);
    void Compact();

    void Layout(std::uint32_t index);
    float ItemLength(std::uint32_t child);
    // Total length of a node's loops (delay excluded); -1 for endless.
    float TotalLength(std::uint32_t index);
    float LoopLength(std::uint32_t index);

    // Moves a node to time t after its delay; negative t is before its start.
    void GoTo(std::uint32_t index, float t);
    void ApplyProgress(std::uint32_t index, float progress);
    void DriveChildren(std::uint32_t index, float time);
    void Rewind(std::uint32_t index);

    void AddItem(std::uint32_t sequence, Item item);

    std::deque<Node> _nodes; // a deque: references stay valid while callbacks make tweens
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _order;
    std::vector<std::uint32_t> _incoming;
    bool _stepping = false;
    int _depth = 0; // nesting of public operations that may run callbacks
};

} // namespace Engine
