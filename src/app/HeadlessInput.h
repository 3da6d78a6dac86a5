// How scripted input of a headless run reaches the game: taps of screen and world points and presses of
// widgets by name or object path go through the interface's scripted input. This is the one place the
// executable wires them.
#pragma once

namespace Engine {
class HeadlessBackend;
class ScriptRunner;
class World;
} // namespace Engine

namespace App {

void InstallHeadlessInput(Engine::HeadlessBackend& backend, Engine::World& world);
// The script's "terminal ..." lines, for a runner of either backend.
void InstallTerminalCommand(Engine::ScriptRunner& runner, Engine::World& world);
// The script's "back": Escape goes down and up before the next frame, as a key tapped at the keyboard.
void InstallBackCommand(Engine::ScriptRunner& runner, Engine::World& world);

} // namespace App
