// WindowBackend: runs a world in an SDL2 window, for `morvessa` on a desktop. The window is portrait
// (540x960 by default) and resizable; the screen the game sees (Screen) is the window's drawable in pixels,
// so canvas scalers fit the 1080x1920 reference layout to it.
//
// One frame (StepFrame): the window's events are read (the mouse as the touch and the keys into Input, a
// resize into Screen, focus changes to the world, closing the window asks the world to quit); the world
// steps by the real time since the previous frame (its clock cuts that into fixed steps); the frame is
// drawn (FrameRenderer reads the scene, SdlPainter paints it) and shown. Frames are held to the world's
// target frame rate (60 per second when it has none); a vSync count above 0 also waits for the display.
// The window keeps running while it is not focused (the world still hears of focus changes).
//
// With a fixed frame length (WindowOptions::fixedFrameSeconds) every frame advances exactly that much time
// instead, as fast as it can be drawn: the same frames give the same picture on any machine, which is what
// screenshots want.
//
// SDL is process-wide: one backend at a time. Open fails with a clear message when there is no display
// (SDL's in-memory drivers count as none unless SDL_VIDEODRIVER names them, e.g. SDL_VIDEODRIVER=offscreen
// for pictures without any display).
// Without the font, text is left out (with one error line) and everything else still draws. Closing the
// backend puts Screen back to its default size.
//
// Sound (WindowOptions::sound): the world's audio sources are played through SDL2_mixer once a frame,
// after the world has stepped (AudioMixer, SdlAudioDevice). Without an audio device the window runs
// silent, with one line in the log.
#pragma once

#include "engine/backend/window/DrawList.h"
#include "engine/backend/window/FramePacer.h"
#include "engine/backend/window/FrameRenderer.h"
#include "engine/backend/window/WindowInput.h"
#include "engine/base/Result.h"
#include "engine/scene/Math.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace Engine {

class AudioMixer;
class FontLibrary;
class SdlAudioDevice;
class SdlPainter;
class World;

struct WindowOptions
{
    std::string title = "Morvessa";
    int width = 540;
    int height = 960;
    std::optional<double> fixedFrameSeconds; // see above; unset: real time
    bool softwareRenderer = false;           // draw on the CPU (the same pixels on every machine)
    bool sound = true;                       // play the audio sources
};

class WindowBackend
{
public:
    static constexpr int DefaultFrameRate = 60;

    // Keeps a reference to the world, which must outlive the backend.
    static Result<std::unique_ptr<WindowBackend>> Open(World& world, const WindowOptions& options = {});
    ~WindowBackend();
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    void StepFrame();
    // Runs frames until the window is closed, the world asks to quit, `stop` answers true (asked before
    // each frame) or `frames` frames have run in all.
    void Run(std::optional<std::int64_t> frames = std::nullopt, const std::function<bool()>& stop = {});
    // Writes the last frame's picture to a PNG file (a frame must have run).
    Status SaveScreenshot(const std::filesystem::path& file);

    std::int64_t FramesRun() const { return _frames; }
    bool Closed() const { return _closed; }
    // The drawable's size in pixels.
    Vector2 OutputSize() const;
    bool HasFont() const { return _fonts != nullptr; }
    // Whether the sources are heard: sound asked for and an audio device open.
    bool HasSound() const { return _audioMixer != nullptr; }
    const DrawList& LastFrame() const { return _lastFrame; }

private:
    WindowBackend(World& world, const WindowOptions& options);
    Status Start();
    void ReadEvents();
    void UpdateGeometry();
    void Draw();

    World& _world;
    WindowOptions _options;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _sdlStarted = false;
    bool _ttfStarted = false;
    std::unique_ptr<FontLibrary> _fonts;
    EstimatedTextMeasurer _estimate;
    std::unique_ptr<FrameRenderer> _frameRenderer;
    std::unique_ptr<SdlPainter> _painter;
    std::unique_ptr<SdlAudioDevice> _audioDevice;
    std::unique_ptr<AudioMixer> _audioMixer;
    WindowInput _input;
    FramePacer _pacer;
    DrawList _lastFrame;
    int _outputWidth = 1;
    int _outputHeight = 1;
    int _vSync = -1; // what the renderer was last told
    std::int64_t _frames = 0;
    bool _closed = false;
};

} // namespace Engine
