/*
 * Plays tweens and sequences held as nodes in one slot array, which handles address by index and
 * generation. Step advances the top-level nodes of one world and passes their time to GoTo, which
 * works out the loop and progress; ApplyProgress then eases it and either writes the value or
 * drives a sequence's children, which go through GoTo in turn. Callbacks may create, change or
 * kill tweens in the middle of this, so killing just marks a node, and Compact frees marked slots
 * once no step or completing kill is running.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/log/Log.h"
#include "engine/render/Presentation.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Engine {

namespace {

// Frame times are floats (0.02 s is a little less than 0.02): a tween whose time is within this of a
// boundary counts as having reached it, so 25 frames of 0.02 s finish a 0.5 s tween.
constexpr float Snap = 1e-5f;

// The callback can kill its own tween, so callers check the node's killed flag before they go on
// with it.
void Call(const std::function<void()>& callback)
{
    // A copy: the callback may replace itself on its tween while it runs.
    if (callback) {
        auto copy = callback;
        copy();
    }
}

} // namespace

TweenRunner& TweenRunner::Shared()
{
    static TweenRunner runner;
    return runner;
}

// ---- slots ------------------------------------------------------------------------------------------

TweenRunner::Node* TweenRunner::Find(std::uint32_t index, std::uint32_t generation)
{
    if (index >= _nodes.size()) {
        return nullptr;
    }
    Node& node = _nodes[index];
    // A freed slot gets a new generation, so an old handle stops matching: after slot 3 goes from
    // generation 1 to 2, the handle (3, 1) finds nothing. A killed node whose slot is not yet
    // freed is still found, so callers test killed themselves.
    return node.used && node.generation == generation ? &node : nullptr;
}

const TweenRunner::Node* TweenRunner::Find(std::uint32_t index, std::uint32_t generation) const
{
    if (index >= _nodes.size()) {
        return nullptr;
    }
    const Node& node = _nodes[index];
    return node.used && node.generation == generation ? &node : nullptr;
}

std::uint32_t TweenRunner::NewNode()
{
    std::uint32_t index = 0;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_nodes.size());
        _nodes.emplace_back();
    }
    // The generation must survive the reset below, or handles to the slot's previous tween could
    // match the new one.
    const std::uint32_t generation = _nodes[index].generation;
    _nodes[index] = Node{};
    _nodes[index].generation = generation;
    _nodes[index].used = true;
    // The node is tied to the world that is current now; Step skips it when called for another
    // world.
    if (World* world = World::CurrentOrNull()) {
        Presentation::Install(*world);
        _nodes[index].world = world;
    }
    return index;
}

// During a step new nodes wait in _incoming, so the list being walked does not grow and they first
// move in the next step. Compact merges them into _order.
void TweenRunner::Register(std::uint32_t index)
{
    (_stepping ? _incoming : _order).push_back(index);
}

Tween TweenRunner::Create(float duration, Track track, const void* targetKey, ObjectId targetAlive)
{
    const std::uint32_t index = NewNode();
    Node& node = _nodes[index];
    // A negative, infinite or NaN duration becomes 0, and such a tween finishes on the first GoTo
    // that reaches its start.
    node.duration = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
    node.track = std::move(track);
    node.targetKey = targetKey;
    node.targetId = targetAlive;
    Register(index);
    return Tween(this, index, node.generation);
}

Sequence TweenRunner::CreateSequence()
{
    const std::uint32_t index = NewNode();
    Node& node = _nodes[index];
    node.isSequence = true;
    // With a linear ease the children play at their laid-out times until SetEase reshapes the
    // timeline.
    node.ease = Ease::Linear;
    Register(index);
    return Sequence(this, index, node.generation);
}

// An id that is not set is not tested, so a tween with neither target nor link counts as alive.
bool TweenRunner::TargetsAlive(const Node& node) const
{
    if (node.targetId && !Object::IsAlive(node.targetId)) {
        return false;
    }
    if (node.linkId && !Object::IsAlive(node.linkId)) {
        return false;
    }
    return true;
}

// Searches nested sequences too, so a match on a deeply nested tween selects the top-level
// sequence that holds it.
bool TweenRunner::Holds(std::uint32_t index, const void* targetKey) const
{
    const Node& node = _nodes[index];
    if (node.targetKey == targetKey) {
        return true;
    }
    for (const Item& item : node.items) {
        if (item.node != None && Holds(item.node, targetKey)) {
            return true;
        }
    }
    return false;
}

// Sets flags without freeing, because a walk further up the call stack may still be using these
// slots. Nested nodes are marked as well, since Compact frees a slot by its own killed flag.
void TweenRunner::MarkKilled(std::uint32_t index)
{
    Node& node = _nodes[index];
    if (!node.used || node.killed) {
        return;
    }
    node.killed = true;
    for (const Item& item : node.items) {
        if (item.node != None) {
            MarkKilled(item.node);
        }
    }
}

void TweenRunner::CompleteAndKill(std::uint32_t index)
{
    Node& node = _nodes[index];
    if (node.killed) {
        return;
    }
    // A tween that has completed, loops without end or has lost its target is killed without the
    // jump. Otherwise a 0.5 s tween with two loops goes to 1.0; the time is counted after the
    // delay, so a delay still running is skipped.
    if (!node.completed && node.loops != -1 && TargetsAlive(node)) {
        // While _depth is above zero, a kill made inside the callbacks cannot free slots that GoTo
        // is still using.
        ++_depth;
        node.autoKill = false; // the kill below ends it, once
        GoTo(index, TotalLength(index));
        --_depth;
    }
    MarkKilled(index);
}

void TweenRunner::Compact()
{
    // A call from inside a callback does nothing here; the outer Step or kill compacts once it has
    // finished.
    if (_stepping || _depth > 0) {
        return;
    }
    // Nested nodes leave the lists because their sequence drives them, but they keep their slots.
    auto gone = [this](std::uint32_t index) {
        const Node& node = _nodes[index];
        return !node.used || node.killed || node.parent != None;
    };
    // Free killed slots (top-level ones and everything nested in them).
    for (std::uint32_t index = 0; index < _nodes.size(); ++index) {
        Node& node = _nodes[index];
        if (node.used && node.killed) {
            // The generation skips 0 when it wraps round, as 0 is what a default-made handle
            // holds.
            const std::uint32_t generation = node.generation + 1;
            node = Node{};
            node.generation = generation == 0 ? 1 : generation;
            _free.push_back(index);
        }
    }
    // The lists must be purged in the same pass that frees the slots. An index left behind would
    // be listed twice once its slot was reused.
    _order.erase(std::remove_if(_order.begin(), _order.end(), gone), _order.end());
    for (std::uint32_t index : _incoming) {
        if (!gone(index)) {
            _order.push_back(index);
        }
    }
    _incoming.clear();
}

// ---- layout -----------------------------------------------------------------------------------------

float TweenRunner::LoopLength(std::uint32_t index)
{
    Node& node = _nodes[index];
    // A sequence's length is valid just after a layout, so that comes first.
    if (node.isSequence) {
        Layout(index);
        return _nodes[index].length;
    }
    return node.duration;
}

float TweenRunner::TotalLength(std::uint32_t index)
{
    const float loop = LoopLength(index);
    const Node& node = _nodes[index];
    // An endless tween reports -1, except with a zero-length loop, which GoTo finishes at once. A
    // finite one multiplies: 0.5 s with three loops gives 1.5.
    if (node.loops == -1) {
        return loop <= 0.0f ? 0.0f : -1.0f;
    }
    return loop * static_cast<float>(std::max(node.loops, 1));
}

float TweenRunner::ItemLength(std::uint32_t child)
{
    const float total = TotalLength(child);
    // An endless child has no total and takes up one loop. A child with delay 0.2 and two loops of
    // 0.5 takes 1.2 s.
    const float length = total < 0.0f ? LoopLength(child) : total;
    return _nodes[child].delay + length;
}

void TweenRunner::Layout(std::uint32_t index)
{
    if (_nodes[index].laidOut) {
        return;
    }
    float end = 0.0f;
    float lastStart = 0.0f;
    for (std::size_t i = 0; i < _nodes[index].items.size(); ++i) {
        Item& item = _nodes[index].items[i];
        const float length = item.node != None ? ItemLength(item.node) : 0.0f;
        switch (item.placement) {
        case Placement::Append:
        case Placement::Callback:
            item.start = end;
            break;
        case Placement::Join:
            item.start = lastStart;
            break;
        case Placement::Insert:
        case Placement::InsertCallback:
            item.start = std::max(item.at, 0.0f);
            break;
        case Placement::Interval:
            item.start = end;
            end += std::max(item.at, 0.0f);
            // Skips the lastStart update, so a Join after an interval still lines up with the
            // element placed before that interval.
            continue;
        }
        item.length = length;
        lastStart = item.start;
        // An item inserted early must not pull the end back, so the end can only grow.
        end = std::max(end, item.start + length);
    }
    Node& node = _nodes[index];
    node.length = end;
    node.order.clear();
    for (std::uint32_t i = 0; i < node.items.size(); ++i) {
        if (node.items[i].placement != Placement::Interval) {
            node.order.push_back(i);
        }
    }
    // The sort has to be stable to keep items with equal start times in the order they were added.
    std::stable_sort(node.order.begin(), node.order.end(), [&node](std::uint32_t a, std::uint32_t b) {
        return node.items[a].start < node.items[b].start;
    });
    node.laidOut = true;
}

void TweenRunner::AddItem(std::uint32_t sequence, Item item)
{
    Node& node = _nodes[sequence];
    if (node.started) {
        Log::Warning("A sequence was changed after it started; the change plays from its next loop");
    }
    if (item.node != None) {
        Node& child = _nodes[item.node];
        // A child must not have started, since it would already have read its start value, and it
        // can have one parent at most.
        if (child.killed || child.parent != None || child.started || item.node == sequence) {
            Log::Warning(
                "A tween that is finished, already in a sequence or already playing cannot join a sequence");
            return;
        }
        // From here on Step passes over the child, and the next Compact drops it from the lists.
        child.parent = sequence;
        if (child.loops == -1) {
            Log::Warning("An endless tween inside a sequence plays one loop");
        }
    }
    node.items.push_back(std::move(item));
    node.laidOut = false;
}

// ---- playing ----------------------------------------------------------------------------------------

void TweenRunner::GoTo(std::uint32_t index, float t)
{
    Node& node = _nodes[index];
    // t counts seconds from the end of the delay, so a negative value means the tween is still
    // waiting. Snap lets a tiny rounding shortfall count as zero.
    if (node.killed || t + Snap < 0.0f) {
        return;
    }
    t = std::max(t, 0.0f);
    if (!TargetsAlive(node)) {
        // A nested node with a dead target is left unmarked, and its sequence plays on.
        if (node.parent == None) {
            MarkKilled(index);
        }
        return;
    }
    if (!node.started) {
        node.started = true;
        if (node.isSequence) {
            Layout(index);
        }
        // captured stays set when Rewind or Restart clears started, so a replay begins from the
        // value first read, not from where the last pass ended. It is read before onStart, so
        // changes made by that callback do not shift it.
        if (!node.captured) {
            node.captured = true;
            if (node.track.capture) {
                node.track.capture();
            }
        }
        Call(node.onStart);
        if (node.killed) {
            return;
        }
    }

    // Read after onStart, which may have changed the loops or added items.
    const float loopLength = LoopLength(index);
    // Matches ItemLength, which reserves one loop for an endless child.
    const int loops = node.parent != None && node.loops == -1 ? 1 : node.loops;
    bool finished = false;
    int loop = 0;
    float progress = 1.0f;
    // A zero length would divide by zero below; the tween goes straight to progress 1 instead.
    if (loopLength <= 0.0f) {
        finished = true;
    } else {
        // With length 0.5, t = 1.25 is loop 2 with 0.25 s played, so progress 0.5. A t of 0.499995
        // already counts as the end of loop 0 because of Snap.
        loop = static_cast<int>(std::floor((t + Snap) / loopLength));
        float local = std::max(t - static_cast<float>(loop) * loopLength, 0.0f);
        // Past the last loop, time is held at the end of that loop, so progress is exactly 1
        // however far the frame overshot.
        if (loops != -1 && loop >= std::max(loops, 1)) {
            loop = std::max(loops, 1) - 1;
            local = loopLength;
            finished = true;
        }
        progress = std::clamp(local / loopLength, 0.0f, 1.0f);
    }
    if (loop != node.lastLoop) {
        if (loop > node.lastLoop && node.loopType == LoopType::Restart && node.isSequence) {
            // The previous pass ends exactly at its end before the next one starts from the beginning.
            DriveChildren(index, node.length);
            if (_nodes[index].killed) {
                return;
            }
            // Clears the children's started and fired flags, so the new pass plays them and their
            // callbacks again. Yoyo loops skip this, as they run the same timeline backwards.
            Rewind(index);
        }
        _nodes[index].lastLoop = loop;
    }
    // Odd loops run backwards: 0.2 of the way through loop 1 gives 0.8. Two loops therefore end on
    // 0, the start value.
    if (node.loopType == LoopType::Yoyo && loop % 2 == 1) {
        progress = 1.0f - progress;
    }
    ApplyProgress(index, progress);
    // Applying the progress of a sequence runs its children's callbacks, which may have killed it.
    if (_nodes[index].killed) {
        return;
    }
    Call(_nodes[index].onUpdate);
    Node& after = _nodes[index];
    if (after.killed) {
        return;
    }
    if (finished && !after.completed) {
        // Set before the callback, so a completing kill made from inside it does not complete the
        // tween a second time.
        after.completed = true;
        Call(after.onComplete);
        Node& done = _nodes[index];
        // Nested tweens are kept because a looping sequence plays them again. autoKill is read
        // after onComplete, so that callback can still turn it off.
        if (done.parent == None && done.autoKill) {
            MarkKilled(index);
        }
    }
}

void TweenRunner::ApplyProgress(std::uint32_t index, float progress)
{
    Node& node = _nodes[index];
    const float eased = EaseValue(node.ease, progress);
    if (node.isSequence) {
        // Back eases may run past either end of the timeline; the children clamp to their own range.
        DriveChildren(index, eased * node.length);
    } else if (node.track.apply) {
        node.track.apply(eased);
    }
}

void TweenRunner::DriveChildren(std::uint32_t index, float time)
{
    Layout(index);
    const std::size_t count = _nodes[index].order.size();
    for (std::size_t k = 0; k < count; ++k) {
        // A callback of an earlier item may have killed the sequence, in which case the remaining
        // items are not played.
        if (_nodes[index].killed) {
            return;
        }
        const std::uint32_t itemIndex = _nodes[index].order[k];
        Item& item = _nodes[index].items[itemIndex];
        if (item.node == None) {
            // fired is cleared just in Rewind, so the callback does not run again when the
            // timeline moves backwards.
            if (!item.fired && time + Snap >= item.start) {
                item.fired = true;
                Call(item.callback);
            }
            continue;
        }
        const std::uint32_t child = item.node;
        const float childTime = time - item.start;
        Node& childNode = _nodes[child];
        if (childNode.killed) {
            continue;
        }
        // A child that is not reached yet is left alone, so it reads its start value when its turn
        // comes. One that has started goes on, so a backward pass can bring it back to its start.
        if (childTime + Snap < 0.0f && !childNode.started) {
            continue;
        }
        // A frame that jumps past the child still ends it exactly: start 0.5, length 0.3 and time
        // 1.0 give 0.3, not 0.5.
        const float clamped = std::clamp(childTime, 0.0f, item.length);
        // A child resting at either end is not applied again, so a finished move does not
        // overwrite a later one on the same target.
        if (clamped == childNode.lastApplied) {
            continue;
        }
        childNode.lastApplied = clamped;
        if (!TargetsAlive(childNode)) {
            // Its object is gone: the rest of the sequence plays on without it.
            continue;
        }
        // The item's length includes the child's delay, but GoTo counts from after it: 0.3 s into
        // an item with delay 0.2 gives 0.1.
        const float local = clamped - childNode.delay;
        // A negative time makes GoTo wait out the delay. Once the child has started, the time is
        // held at 0 instead, so a backward pass still writes the start value.
        GoTo(child, childNode.started ? std::max(local, 0.0f) : local);
    }
}

void TweenRunner::Rewind(std::uint32_t index)
{
    Node& node = _nodes[index];
    // Goes backwards so that, when several children move the same target, the earliest one writes
    // last and its start value remains. It walks order, so the sequence must have been laid out.
    for (auto it = node.order.rbegin(); it != node.order.rend(); ++it) {
        Item& item = _nodes[index].items[*it];
        item.fired = false;
        if (item.node == None) {
            continue;
        }
        Node& child = _nodes[item.node];
        // A child that has not captured has no start value to go back to.
        if (child.captured && TargetsAlive(child)) {
            if (child.isSequence) {
                Rewind(item.node);
            } else if (child.track.apply) {
                child.track.apply(EaseValue(child.ease, 0.0f));
            }
        }
        child.started = false;
        child.completed = false;
        child.lastLoop = 0;
        // Clamped times are never negative, so -1 makes the next drive apply the child even at
        // time 0.
        child.lastApplied = -1.0f;
    }
}

void TweenRunner::Step(const void* world, float scaledDelta, float unscaledDelta)
{
    // Sends new tweens to _incoming and holds back Compact while _order is being walked.
    _stepping = true;
    const std::size_t count = _order.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t index = _order[k];
        Node& node = _nodes[index];
        // Nested nodes get their time from their sequence, and a completed node that is kept waits
        // for Restart.
        if (!node.used || node.killed || node.parent != None || node.paused || node.completed ||
            node.world != world) {
            continue;
        }
        if (!TargetsAlive(node)) {
            MarkKilled(index);
            continue;
        }
        const float delta = node.unscaled ? unscaledDelta : scaledDelta;
        // elapsed includes the delay, which the next line takes off: elapsed 0.3 with delay 0.2
        // plays at 0.1. A negative delta counts as zero.
        node.elapsed += std::max(delta, 0.0f);
        GoTo(index, static_cast<float>(node.elapsed - node.delay));
    }
    // Must come before Compact, which returns early while the flag is set.
    _stepping = false;
    Compact();
}

// Kills without callbacks; a null world clears the nodes of every world. The loop visits all
// slots, nested ones included, so no recursion is needed.
void TweenRunner::Clear(const void* world)
{
    for (std::uint32_t index = 0; index < _nodes.size(); ++index) {
        if (_nodes[index].used && (world == nullptr || _nodes[index].world == world)) {
            _nodes[index].killed = true;
        }
    }
    Compact();
}

// Counts a sequence as one, however many tweens it holds. Paused, waiting and completed but kept
// tweens are included.
std::size_t TweenRunner::ActiveCount(const void* world) const
{
    std::size_t count = 0;
    auto counts = [this, world](std::uint32_t index) {
        const Node& node = _nodes[index];
        return node.used && !node.killed && node.parent == None && !(node.completed && node.autoKill) &&
               (world == nullptr || node.world == world);
    };
    for (std::uint32_t index : _order) {
        count += counts(index) ? 1 : 0;
    }
    for (std::uint32_t index : _incoming) {
        count += counts(index) ? 1 : 0;
    }
    return count;
}

int TweenRunner::KillTarget(const void* key, bool complete)
{
    // A null key would match tweens that were made with no target key.
    if (key == nullptr) {
        return 0;
    }
    // Matches are gathered first because completing them runs callbacks that may add to the lists.
    // The indices stay valid, as slots are not freed until the Compact below.
    std::vector<std::uint32_t> matches;
    for (const auto* list : {&_order, &_incoming}) {
        for (std::uint32_t index : *list) {
            const Node& node = _nodes[index];
            if (node.used && !node.killed && node.parent == None && Holds(index, key)) {
                matches.push_back(index);
            }
        }
    }
    for (std::uint32_t index : matches) {
        complete ? CompleteAndKill(index) : MarkKilled(index);
    }
    Compact();
    return static_cast<int>(matches.size());
}

int TweenRunner::KillId(std::string_view id, bool complete)
{
    std::vector<std::uint32_t> matches;
    for (const auto* list : {&_order, &_incoming}) {
        for (std::uint32_t index : *list) {
            const Node& node = _nodes[index];
            // Compares the ids of top-level tweens alone; unlike a target, an id set on a nested
            // tween is not found.
            if (node.used && !node.killed && node.parent == None && node.id == id) {
                matches.push_back(index);
            }
        }
    }
    for (std::uint32_t index : matches) {
        complete ? CompleteAndKill(index) : MarkKilled(index);
    }
    Compact();
    return static_cast<int>(matches.size());
}

bool TweenRunner::IsTweeningTarget(const void* target) const
{
    if (target == nullptr) {
        return false;
    }
    for (const auto* list : {&_order, &_incoming}) {
        for (std::uint32_t index : *list) {
            const Node& node = _nodes[index];
            // A paused or delayed tween still counts, but a completed one that is kept does not.
            if (node.used && !node.killed && !node.completed && node.parent == None && TargetsAlive(node) &&
                Holds(index, target)) {
                return true;
            }
        }
    }
    return false;
}

bool TweenRunner::IsTweeningId(std::string_view id) const
{
    for (const auto* list : {&_order, &_incoming}) {
        for (std::uint32_t index : *list) {
            const Node& node = _nodes[index];
            if (node.used && !node.killed && !node.completed && node.parent == None && TargetsAlive(node) &&
                node.id == id) {
                return true;
            }
        }
    }
    return false;
}

// ---- Tween handle -----------------------------------------------------------------------------------

bool Tween::IsActive() const
{
    if (_runner == nullptr) {
        return false;
    }
    const auto* node = _runner->Find(_index, _generation);
    // The target check makes the handle inactive as soon as the object is destroyed, before the
    // next step marks the node.
    return node != nullptr && !node->killed && !(node->completed && node->autoKill) &&
           _runner->TargetsAlive(*node);
}

bool Tween::IsPlaying() const
{
    if (!IsActive()) {
        return false;
    }
    const auto* node = _runner->Find(_index, _generation);
    if (node->completed || node->paused) {
        return false;
    }
    // Step does not advance a nested tween's elapsed, so whether its sequence has started it is
    // used instead.
    if (node->parent != TweenRunner::None) {
        return node->started;
    }
    return node->elapsed >= node->delay;
}

float Tween::Duration() const
{
    if (_runner == nullptr || _runner->Find(_index, _generation) == nullptr) {
        return 0.0f;
    }
    // For a sequence this lays out its items if they have changed.
    return _runner->TotalLength(_index);
}

float Tween::Elapsed() const
{
    if (_runner == nullptr) {
        return 0.0f;
    }
    const auto* node = _runner->Find(_index, _generation);
    if (node == nullptr) {
        return 0.0f;
    }
    return static_cast<float>(std::max(node->elapsed - node->delay, 0.0));
}

// Declares node in the calling function, so it can be used once per function and before node is
// needed. A killed node counts as missing even while its slot is still held. The argument is left
// empty in void functions.
#define MORVESSA_TWEEN_NODE_OR_RETURN(result)                                                                \
    if (_runner == nullptr) {                                                                                \
        return result;                                                                                       \
    }                                                                                                        \
    auto* node = _runner->Find(_index, _generation);                                                         \
    if (node == nullptr || node->killed) {                                                                   \
        return result;                                                                                       \
    }

Tween& Tween::SetEase(Ease ease)
{
    MORVESSA_TWEEN_NODE_OR_RETURN(*this)
    node->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    MORVESSA_TWEEN_NODE_OR_RETURN(*this)
    node->delay = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    // The delay is part of this tween's length in its sequence, so the positions of later items
    // must be worked out again.
    if (node->parent != TweenRunner::None) {
        _runner->_nodes[node->parent].laidOut = false;
    }
    return *this;
}

// Any negative count means endless, and 0 is raised to 1.
Tween& Tween::SetLoops(int loops, LoopType type)
{
    MORVESSA_TWEEN_NODE_OR_RETURN(*this)
    node->loops = loops < 0 ? -1 : std::max(loops, 1);
    node->loopType = type;
    if (node->parent != TweenRunner::None) {
        _runner->_nodes[node->parent].laidOut = false;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled)
{
    MORVESSA_TWEEN_NODE_OR_RETURN(*this)
    node->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetId(std::string id)
{
    MORVESSA_TWEEN_NODE_OR_RETURN(*this)
    node->id = std::move(id);
    return *this;
}

Tween& Tween::SetLink(const Object& owner)
{
    // Keeps the owner's id and not a pointer, so TargetsAlive can still ask about it after it is
    // destroyed.
    MORVESSA_TWEEN_NODE_OR_RETURN(*this)
    node->linkId = owner.Id();
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
    MORVESSA_TWEEN_NODE_OR_RETURN(*this)
    node->autoKill = autoKill;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback)
{
    MORVESSA_TWEEN_NODE_OR_RETURN(*this)
    node->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    MORVESSA_TWEEN_NODE_OR_RETURN(*this)
    node->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    MORVESSA_TWEEN_NODE_OR_RETURN(*this)
    node->onComplete = std::move(callback);
    return *this;
}

void Tween::Pause()
{
    // A nested tween cannot be paused by itself; pause its sequence.
    MORVESSA_TWEEN_NODE_OR_RETURN()
    if (node->parent == TweenRunner::None) {
        node->paused = true;
    }
}

void Tween::Play()
{
    // Clears the pause and nothing else, so a completed tween stays at its end until Restart.
    MORVESSA_TWEEN_NODE_OR_RETURN()
    node->paused = false;
}

void Tween::Restart()
{
    MORVESSA_TWEEN_NODE_OR_RETURN()
    if (node->parent != TweenRunner::None) {
        return;
    }
    // Puts the start value back at once, without waiting for the next step. A tween that has not
    // yet captured has nothing to put back.
    if (node->captured && _runner->TargetsAlive(*node)) {
        if (node->isSequence) {
            // Rewind walks the laid-out order, so items added since the last layout must be placed
            // first.
            _runner->Layout(_index);
            _runner->Rewind(_index);
        } else if (node->track.apply) {
            node->track.apply(EaseValue(node->ease, 0.0f));
        }
    }
    // Applying the start values runs track functions, so the node is looked up again in case it
    // was killed.
    node = _runner->Find(_index, _generation);
    if (node == nullptr || node->killed) {
        return;
    }
    // Elapsed time starts before the delay, so the delay is waited out again.
    node->elapsed = 0.0;
    node->started = false;
    node->completed = false;
    node->paused = false;
    node->lastLoop = 0;
}

void Tween::Kill(bool complete)
{
    MORVESSA_TWEEN_NODE_OR_RETURN()
    if (node->parent != TweenRunner::None) {
        return;
    }
    complete ? _runner->CompleteAndKill(_index) : _runner->MarkKilled(_index);
    // Frees the slot right away, or leaves that to the outer step or kill when called from a
    // callback.
    _runner->Compact();
}

// ---- Sequence handle --------------------------------------------------------------------------------

Sequence& Sequence::Append(const Tween& tween)
{
    // An index has meaning in its own runner alone, so a tween from another runner, or one whose
    // slot was freed, is ignored.
    MORVESSA_TWEEN_NODE_OR_RETURN(*this)
    if (tween._runner != _runner || _runner->Find(tween._index, tween._generation) == nullptr) {
        return *this;
    }
    _runner->AddItem(_index, TweenRunner::Item{TweenRunner::Placement::Append, tween._index});
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    MORVESSA_TWEEN_NODE_OR_RETURN(*this)
    if (tween._runner != _runner || _runner->Find(tween._index, tween._generation) == nullptr) {
        return *this;
    }
    _runner->AddItem(_index, TweenRunner::Item{TweenRunner::Placement::Join, tween._index});
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween)
{
    MORVESSA_TWEEN_NODE_OR_RETURN(*this)
    if (tween._runner != _runner || _runner->Find(tween._index, tween._generation) == nullptr) {
        return *this;
    }
    // A negative time is stored as given and counts as 0 when the sequence is laid out.
    _runner->AddItem(_index, TweenRunner::Item{TweenRunner::Placement::Insert, tween._index, atSeconds});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    // The length travels in the item's time field; a negative one adds nothing at layout.
    MORVESSA_TWEEN_NODE_OR_RETURN(*this)
    _runner->AddItem(_index, TweenRunner::Item{TweenRunner::Placement::Interval, TweenRunner::None, seconds});
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    // Takes no time on the timeline, but a following Join lines up with it.
    MORVESSA_TWEEN_NODE_OR_RETURN(*this)
    _runner->AddItem(_index, TweenRunner::Item{TweenRunner::Placement::Callback, TweenRunner::None, 0.0f,
                                               std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback)
{
    MORVESSA_TWEEN_NODE_OR_RETURN(*this)
    _runner->AddItem(_index, TweenRunner::Item{TweenRunner::Placement::InsertCallback, TweenRunner::None,
                                               atSeconds, std::move(callback)});
    return *this;
}

#undef MORVESSA_TWEEN_NODE_OR_RETURN

} // namespace Engine
