/*
 * Both accessors look the world up again on each call, so a reference taken from them should not
 * be kept across a change of current world.
 */
#include "engine/time/Time.h"

#include "engine/scene/World.h"

namespace Engine {
namespace {
FrameClock& FallbackClock()
{
    static FrameClock clock;
    return clock;
}
FrameSettings& FallbackSettings()
{
    static FrameSettings settings;
    return settings;
}
} // namespace

FrameClock& Time::Clock()
{
    World* world = World::CurrentOrNull();
    return world != nullptr ? world->Clock() : FallbackClock();
}

FrameSettings& Time::Settings()
{
    World* world = World::CurrentOrNull();
    return world != nullptr ? world->Settings() : FallbackSettings();
}

} // namespace Engine
