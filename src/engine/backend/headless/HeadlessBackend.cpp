#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace Engine {

HeadlessBackend::HeadlessBackend(World& world) : _world(world)
{
    _world.MainThread().SetDeterministic(true);
}

void HeadlessBackend::StepFrame()
{
    if (AtFrameLimit()) {
        return;
    }
    ++_frames;
    // Real time is the frame count times the step, so it never drifts.
    _world.Step(kFrameSeconds, static_cast<double>(_frames) * kFrameSeconds);
}

void HeadlessBackend::StepFrames(std::int64_t count)
{
    for (std::int64_t i = 0; i < count && !QuitRequested() && !AtFrameLimit(); ++i) {
        StepFrame();
    }
}

bool HeadlessBackend::QuitRequested() const
{
    return _world.QuitRequested();
}

} // namespace Engine
