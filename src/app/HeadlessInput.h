// How scripted input of a headless run reaches the game: the tap handler feeds a screen point to the
// input layer, the press handler finds a widget by name and presses it. This is the one place the
// executable wires them; until the input and UI layers provide theirs, taps are logged and ignored and
// presses fail the script with a clear message.
#pragma once

namespace Engine {
class HeadlessBackend;
class World;
} // namespace Engine

namespace App {

void InstallHeadlessInput(Engine::HeadlessBackend& backend, Engine::World& world);

} // namespace App
