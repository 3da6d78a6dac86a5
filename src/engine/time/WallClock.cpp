/*
 * An atomic pointer selects the clock; the release store pairs with the acquire load, so a thread
 * seeing a new clock sees its earlier setup.
 */
#include "engine/time/WallClock.h"

namespace Engine {
namespace {
std::atomic<WallClock*>& Installed()
{
    static std::atomic<WallClock*> installed{nullptr};
    return installed;
}
} // namespace

WallClock& WallClock::Current()
{
    static SystemWallClock system;
    WallClock* clock = Installed().load(std::memory_order_acquire);
    return clock != nullptr ? *clock : system;
}

void WallClock::SetCurrent(WallClock* clock)
{
    Installed().store(clock, std::memory_order_release);
}

} // namespace Engine
