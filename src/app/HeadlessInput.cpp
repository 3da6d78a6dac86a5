#include "app/HeadlessInput.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/ui/ScriptedInput.h"

namespace App {

void InstallHeadlessInput(Engine::HeadlessBackend& backend, Engine::World& world)
{
    // Taps go through the input layer, the UI raycast and pointer events like a real touch; presses tap
    // the centre of the named widget.
    Engine::ScriptedInput::Attach(backend, world);
}

} // namespace App
