#include "app/HeadlessInput.h"

#include "engine/backend/headless/HeadlessBackend.h"

namespace App {

void InstallHeadlessInput(Engine::HeadlessBackend& backend, Engine::World& world)
{
    // Extension point: the UI layer installs a press handler here (find the named widget in the world and
    // press it, answering false when there is none), and the input layer a tap handler.
    (void)backend;
    (void)world;
}

} // namespace App
