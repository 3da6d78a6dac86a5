/*
 * Opens an SDL window with its renderer, font and sound, and drives a world through it frame by
 * frame. Open builds the object and calls Start, which acquires the parts; the destructor gives
 * them back, users before what they use. StepFrame takes a frame through events, world step,
 * sound, drawing and waiting, and Run repeats it. Draw leaves its draw list in _lastFrame, from
 * which SaveScreenshot paints the picture again, while UpdateGeometry keeps output size, mouse
 * mapping and Screen in agreement.
 */
#include "engine/backend/window/WindowBackend.h"

#include "engine/audio/AudioMixer.h"
#include "engine/backend/window/FontLibrary.h"
#include "engine/backend/window/SdlAudioDevice.h"
#include "engine/backend/window/SdlPainter.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Presentation.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>
#include <thread>

namespace Engine {

Result<std::unique_ptr<WindowBackend>> WindowBackend::Open(World& world, const WindowOptions& options)
{
    std::unique_ptr<WindowBackend> backend(new WindowBackend(world, options));
    // On failure the half-opened backend is destroyed on return, and its destructor releases just
    // what had been started.
    if (Status started = backend->Start(); !started) {
        return Result<std::unique_ptr<WindowBackend>>::Fail(started.ErrorMessage());
    }
    return backend;
}

WindowBackend::WindowBackend(World& world, const WindowOptions& options) : _world(world), _options(options) {}

WindowBackend::~WindowBackend()
{
    // Left to themselves, the members would be destroyed after this body, when SDL has already
    // quit. The mixer goes before its device, the painter before the fonts and renderer it was
    // given, the fonts before TTF_Quit, and the renderer before its window.
    _audioMixer.reset();
    _audioDevice.reset();
    _painter.reset();
    _frameRenderer.reset();
    _fonts.reset();
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    if (_ttfStarted) {
        TTF_Quit();
    }
    if (_sdlStarted) {
        IMG_Quit();
        SDL_Quit();
        Screen::Reset();
    }
}

// Display, window and renderer are required, font and sound are not. Each early return relies on
// the flags and pointers to tell the destructor how far things got.
Status WindowBackend::Start()
{
    if (_options.width < 1 || _options.height < 1) {
        return Status::Fail(
            fmt::format("The window size {0}x{1} is not a size", _options.width, _options.height));
    }
    if (_options.softwareRenderer) {
        // Drawn on the CPU all the way: the window's surface is not handed to a GL texture either, so no
        // GL driver is loaded (and unloaded again before the process's leak check could name it).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return Status::Fail(
            fmt::format("The window could not be opened: there is no display ({0})", SDL_GetError()));
    }
    // Set at once, so that every later failure still leads to SDL_Quit.
    _sdlStarted = true;
    // Without a display SDL falls back to drawing into memory; that is no window for a player, so it is
    // taken only when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    // With the variable unset, the driver "offscreen" is refused; with SDL_VIDEODRIVER=offscreen
    // the names match and Start goes on.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver != nullptr &&
        (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0) &&
        (asked == nullptr || SDL_strcasecmp(asked, driver) != 0)) {
        return Status::Fail(fmt::format("The window could not be opened: there is no display (only SDL's {0} "
                                        "driver is available)",
                                        driver));
    }
    if (TTF_Init() != 0) {
        Log::ErrorF("Text cannot be drawn: the font library did not start ({0})", TTF_GetError());
    } else {
        _ttfStarted = true;
        auto path = FontLibrary::FindFont();
        // A missing font file is turned into a failed Result of the same type, so both kinds of
        // failure are logged in one place and leave _fonts null.
        auto fonts =
            path ? FontLibrary::Open(*path) : Result<std::unique_ptr<FontLibrary>>::Fail(path.ErrorMessage());
        if (fonts) {
            _fonts = std::move(fonts).Value();
        } else {
            Log::ErrorF("Text cannot be drawn: {0}", fonts.ErrorMessage());
        }
    }
    IMG_Init(IMG_INIT_PNG);

    _window =
        SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         _options.width, _options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window == nullptr) {
        return Status::Fail(fmt::format("The window could not be opened: {0}", SDL_GetError()));
    }
    if (!_options.softwareRenderer) {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    }
    // Null here means either that software drawing was asked for or that no accelerated renderer
    // could be made.
    if (_renderer == nullptr) {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (_renderer == nullptr) {
        return Status::Fail(fmt::format("The window has nothing to draw with: {0}", SDL_GetError()));
    }
    // SDL's default draw mode overwrites pixels without regard to alpha.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);

    // The cast gives both arms one type, so the choice binds a reference to a member instead of
    // making a copy.
    TextMeasurer& measurer = _fonts != nullptr ? static_cast<TextMeasurer&>(*_fonts) : _estimate;
    _frameRenderer = std::make_unique<FrameRenderer>(measurer);
    _painter = std::make_unique<SdlPainter>(*_renderer, _fonts.get());
    // Needs the window and the renderer, and gives Screen its size before the first world step.
    UpdateGeometry();
    Presentation::Install(_world);
    if (_options.sound) {
        _audioDevice = SdlAudioDevice::Open();
        if (_audioDevice->Ready()) {
            _audioMixer = std::make_unique<AudioMixer>(*_audioDevice);
        } else {
            // The mixer is then never made, and its null pointer is what StepFrame and HasSound go
            // by.
            _audioDevice.reset();
        }
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    Log::InfoF("The window is open: {0}x{1} pixels, drawn by {2}", _outputWidth, _outputHeight,
               info.name != nullptr ? info.name : "an unknown renderer");
    return Status::Success();
}

// Runs in Start and at each size change. A 540x960 window with a 1080x1920 drawable gives a scale
// of 2 on both axes, which turns mouse positions in window points into pixels.
void WindowBackend::UpdateGeometry()
{
    int width = 0;
    int height = 0;
    // If the renderer cannot answer or reports an empty size, the window's own size is used, and
    // the floor of 1 covers a window that is empty too.
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0 || width < 1 || height < 1) {
        SDL_GetWindowSize(_window, &width, &height);
    }
    _outputWidth = std::max(width, 1);
    _outputHeight = std::max(height, 1);
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(_window, &pointsWide, &pointsHigh);
    const Vector2 scale(
        pointsWide > 0 ? static_cast<float>(_outputWidth) / static_cast<float>(pointsWide) : 1.0f,
        pointsHigh > 0 ? static_cast<float>(_outputHeight) / static_cast<float>(pointsHigh) : 1.0f);
    _input.SetGeometry(scale, _outputHeight);
    Screen::SetSize(_outputWidth, _outputHeight);
}

Vector2 WindowBackend::OutputSize() const
{
    return Vector2(static_cast<float>(_outputWidth), static_cast<float>(_outputHeight));
}

// Empties the queue before the world steps, so the step sees the input and size that go with this
// frame.
void WindowBackend::ReadEvents()
{
    InputState& input = _world.Subsystem<InputState>();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            // Either mark ends Run, but only before its next frame; the current one is still
            // stepped and drawn.
            _closed = true;
            _world.RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateGeometry();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                _world.SetApplicationFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                _world.SetApplicationFocus(false);
                break;
            default:
                break;
            }
            break;
        default:
            _input.Handle(event, input);
            break;
        }
    }
}

// Paints the back buffer without showing it. Clearing matters because SDL does not promise what
// the buffer holds after a present.
void WindowBackend::Draw()
{
    _frameRenderer->Build(_world, _lastFrame);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    _painter->Draw(_lastFrame, _outputHeight);
}

void WindowBackend::StepFrame()
{
    ReadEvents();
    const FrameSettings& settings = _world.Settings();
    // Counts above 1 are treated as 1. _vSync starts at -1, which matches neither value, so the
    // first frame always tells the renderer and later ones only on a change.
    const int vSync = settings.vSyncCount > 0 ? 1 : 0;
    if (vSync != _vSync) {
        SDL_RenderSetVSync(_renderer, vSync);
        _vSync = vSync;
    }

    // Counted before the step: with a fixed length of 0.02, frame 1 is given time 0.02 and frame
    // 50 time 1.0. Multiplying rather than adding up keeps rounding errors from piling up.
    ++_frames;
    if (_options.fixedFrameSeconds) {
        const double step = *_options.fixedFrameSeconds;
        _world.Step(step, static_cast<double>(_frames) * step);
    } else {
        const FramePacer::Tick tick = _pacer.NextFrame();
        _world.Step(tick.delta, tick.realTime);
    }
    if (_audioMixer != nullptr) {
        _audioMixer->Sync(_world);
    }
    Draw();
    SDL_RenderPresent(_renderer);
    _painter->EndFrame();

    if (!_options.fixedFrameSeconds) {
        // A target rate wins even with vSync on. A target of 30 gives 30; without a target the
        // rate is 0 under vSync, where the display sets the pace, and 60 otherwise.
        const int rate =
            settings.targetFrameRate > 0 ? settings.targetFrameRate : (vSync != 0 ? 0 : DefaultFrameRate);
        const auto wait = _pacer.WaitBeforeNext(rate);
        if (wait > FramePacer::Clock::duration::zero()) {
            std::this_thread::sleep_for(wait);
        }
    }
}

void WindowBackend::Run(std::optional<std::int64_t> frames, const std::function<bool()>& stop)
{
    while (!_closed && !_world.QuitRequested()) {
        // _frames counts over the backend's whole life: after 10 frames, Run(15) adds 5 and
        // Run(10) returns at once, without asking stop.
        if (frames && _frames >= *frames) {
            break;
        }
        if (stop && stop()) {
            break;
        }
        StepFrame();
    }
}

Status WindowBackend::SaveScreenshot(const std::filesystem::path& file)
{
    if (_frames == 0) {
        return Status::Fail("There is no frame to take a screenshot of yet");
    }
    // The picture is drawn again into the back buffer and read from there before anything is shown.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    _painter->Draw(_lastFrame, _outputHeight);
    // RGBA32 means the bytes R, G, B, A on any machine. The read below uses the same format and
    // this surface's pitch, so pixels land in it directly.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, _outputWidth, _outputHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return Status::Fail(fmt::format("The screenshot could not be made: {0}", SDL_GetError()));
    }
    // One status carries the outcome of reading and writing, so the surface is freed on every
    // path. Left untouched, it counts as success.
    Status status;
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) !=
        0) {
        status = Status::Fail(
            fmt::format("The screenshot could not be read from the window: {0}", SDL_GetError()));
    } else if (IMG_SavePNG(surface, file.string().c_str()) != 0) {
        status = Status::Fail(
            fmt::format("The screenshot {0} could not be written: {1}", file.string(), IMG_GetError()));
    }
    SDL_FreeSurface(surface);
    if (status) {
        Log::InfoF("Screenshot written to {0} ({1}x{2})", file.string(), _outputWidth, _outputHeight);
    }
    return status;
}

} // namespace Engine
