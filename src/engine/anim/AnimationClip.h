// AnimationClip: a named clip a ClipAnimation plays: its length, how it wraps, the events it fires and,
// optionally, what it does to its object at a time (a scene builder gives a panel's open clip a scale-in,
// say). Without a sampler a clip only takes time and fires events.
#pragma once

#include "engine/anim/AnimationEvent.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

enum class WrapMode
{
    Once,         // plays to its end and stops
    Loop,         // starts over at the end
    PingPong,     // plays back and forth
    ClampForever, // plays to its end and stays "playing" there
};

struct AnimationClip
{
    std::string name;
    float length = 1.0f;
    WrapMode wrap = WrapMode::Once;
    std::vector<AnimationEvent> events;
    // The clip's effect at a time in [0, length].
    std::function<void(SceneObject& object, float time)> sample;
};

} // namespace Engine
