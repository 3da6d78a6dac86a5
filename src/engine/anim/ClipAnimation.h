// ClipAnimation: plays named clips on its object, one at a time (legacy clip animation, used by screens'
// open and close clips, the dice hint, mission panels).
//
// Play(name) starts a clip from its start and stops the one playing; Stop stops; Rewind puts a clip's
// time back to 0; SetTime moves it; Sample applies the playing (or last played) clip at its current time
// without advancing. While a clip plays, Update advances it by the frame's scaled delta (unscaled when
// asked), applies it and fires the events it passes; a Once clip stops at its end after applying its last
// frame. ClipLength gives 0 for a clip it does not have, so code can ask before it plays.
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/ui/CallbackList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ClipAnimation : public Component
{
public:
    // A clip of a name already present replaces it.
    void AddClip(AnimationClip clip);
    const AnimationClip* GetClip(std::string_view name) const;
    std::size_t ClipCount() const { return _clips.size(); }
    float ClipLength(std::string_view name) const;

    // The clip Play() without a name plays (the first added when not set).
    void SetDefaultClip(std::string name) { _default = std::move(name); }
    bool PlayAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool value) { _playAutomatically = value; }

    bool Play();
    // False for an unknown clip (nothing changes).
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const { return _playing; }
    bool IsPlaying(std::string_view name) const { return _playing && _current == name; }
    void Rewind(std::string_view name);
    // Seconds into the named clip (0 when it is not the current one).
    float Time(std::string_view name) const;
    // Makes the named clip the current one at that time, without playing it.
    void SetTime(std::string_view name, float seconds);
    void Sample();
    const std::string& CurrentClip() const { return _current; }

    bool Unscaled() const { return _unscaled; }
    void SetUnscaled(bool value) { _unscaled = value; }

    CallbackList<void(const AnimationEvent&)>& OnEvent() { return _onEvent; }

    void Advance(float seconds);

protected:
    void Start() override;
    void Update() override;

private:
    AnimationClip* Find(std::string_view name);
    void Apply(const AnimationClip& clip);
    void Fire(const AnimationEvent& event);

    std::vector<AnimationClip> _clips;
    std::string _default;
    std::string _current;
    float _time = 0.0f; // seconds of play in the current pass
    bool _playing = false;
    bool _fromStart = false;
    bool _backwards = false; // the ping-pong return
    bool _playAutomatically = false;
    bool _unscaled = false;
    // Counts restarts, time moves and added clips, so an event listener that plays, rewinds or moves the
    // clip (or adds one) ends the advance that fired it.
    std::uint64_t _moves = 0;
    CallbackList<void(const AnimationEvent&)> _onEvent;
};

} // namespace Engine
