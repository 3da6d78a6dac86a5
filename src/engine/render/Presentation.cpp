/*
 * Registers three frame hooks on a world and ties the clearing of its tweens to the lifetime of a
 * per-world subsystem. That subsystem's world pointer also serves as the installed flag.
 */
#include "engine/render/Presentation.h"

#include "engine/anim/InstancePool.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

namespace {

// Lives as long as its world; ending it ends the world's tweens.
struct PresentationHooks
{
    World* world = nullptr;

    PresentationHooks() = default;
    PresentationHooks(const PresentationHooks&) = delete;
    PresentationHooks& operator=(const PresentationHooks&) = delete;
    // The pointer selects which tweens to clear in the shared runner; it is null when Install
    // never ran. Copying is deleted so that a second object cannot clear them again.
    ~PresentationHooks()
    {
        if (world != nullptr) {
            TweenRunner::Shared().Clear(world);
        }
    }
};

} // namespace

bool Presentation::IsInstalled(World& world)
{
    return world.Subsystem<PresentationHooks>().world != nullptr;
}

void Presentation::Install(World& world)
{
    PresentationHooks& hooks = world.Subsystem<PresentationHooks>();
    if (hooks.world != nullptr) {
        return;
    }
    // Set before the hooks are added, so a repeated Install returns early instead of running each
    // hook twice per frame.
    hooks.world = &world;
    World* target = &world;
    world.AddFrameHook(FramePhase::Input, [target] {
        // Input is latched and canvases are laid out before Process, so pointer events are worked
        // out against current input and rects.
        target->Subsystem<InputState>().BeginFrame();
        Canvas::ForceUpdateCanvases();
        if (EventSystem* events = EventSystem::Current()) {
            events->Process();
        }
    });
    world.AddFrameHook(FramePhase::Tweens, [target] {
        target->Subsystem<InstancePool>().Tick();
        const FrameClock& clock = target->Clock();
        // Both times are passed, the scaled one and the unscaled one.
        TweenRunner::Shared().Step(target, clock.DeltaTime(), clock.UnscaledDeltaTime());
    });
    world.AddFrameHook(FramePhase::Present, [] { Canvas::ForceUpdateCanvases(); });
}

} // namespace Engine
