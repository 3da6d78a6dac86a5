#include "app/Application.h"

#include "app/AppScenes.h"
#include "app/HeadlessInput.h"
#include "app/WindowRun.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/device/DataFolder.h"
#include "engine/device/StandInNotificationCentre.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "engine/scene/World.h"
#include "engine/text/Excerpt.h"
#include "engine/time/WallClock.h"
#include "game/systems/daily_reward/RoundTripDate.h"
#include "game/managements/core/DeveloperStage.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <unistd.h>

namespace App {
namespace {

constexpr const char* kLogFileName = "morvessa.log";
constexpr std::uint64_t kHeadlessSeed = 1;

std::atomic<bool> gInterrupted{false};

// Lets go of the game's container when it goes.
struct ContainerRelease
{
    ContainerRelease() = default;
    ContainerRelease(const ContainerRelease&) = delete;
    ContainerRelease& operator=(const ContainerRelease&) = delete;
    ~ContainerRelease() { ReleaseGame(); }
};

extern "C" void OnInterrupt(int)
{
    gInterrupted.store(true);
}

// Steps until the backend's frame limit is reached (or forever without one), the world asks to quit, or
// the process is interrupted.
void RunFrames(Engine::HeadlessBackend& backend, Engine::World& world)
{
    while (!world.QuitRequested() && !gInterrupted.load() && !backend.AtFrameLimit()) {
        backend.StepFrame();
    }
}

// The wall clock of a run given a date: it stands at that instant in a headless run (so the run repeats
// exactly) and runs on from it, at the system clock's pace, in a window.
class InjectedWallClock final : public Engine::WallClock
{
public:
    InjectedWallClock(TimePoint start, bool running)
        : _start(start), _running(running), _launch(std::chrono::steady_clock::now())
    {}

    TimePoint UtcNow() const override
    {
        if (!_running) {
            return _start;
        }
        return _start +
               std::chrono::duration_cast<TimePoint::duration>(std::chrono::steady_clock::now() - _launch);
    }

private:
    TimePoint _start;
    bool _running;
    std::chrono::steady_clock::time_point _launch;
};

std::string RunDescription(const Options& options, std::uint64_t seed)
{
    const char* how = options.headless     ? "headless"
                      : options.script     ? "in a window by script"
                      : options.screenshot ? "in a window for a screenshot"
                                           : "in a window";
    std::string frames = options.frames ? fmt::format(", at most {0} frames", *options.frames) : "";
    return fmt::format("Morvessa {0} starts {1}: seed {2}{3}, process {4}", MORVESSA_VERSION, how, seed,
                       frames, static_cast<long>(::getpid()));
}

} // namespace

int Run(const Options& options)
{
    namespace fs = std::filesystem;
    if (options.dataDir) {
        Engine::DataFolder::SetPath(fs::path(*options.dataDir));
    }
    const fs::path dataFolder = Engine::DataFolder::Path();
    std::error_code error;
    fs::create_directories(dataFolder, error);
    if (error || !fs::is_directory(dataFolder)) {
        std::fprintf(stderr, "morvessa: the data folder %s cannot be used: %s\n", dataFolder.string().c_str(),
                     error ? error.message().c_str() : "it is not a folder");
        return 1;
    }
    // Headless runs are reproducible by default; a player's window run gets a fresh seed, which the log
    // names so that a run can be repeated with --seed.
    const std::uint64_t seed =
        options.seed.value_or(options.headless || options.screenshot || options.script
                                  ? kHeadlessSeed
                                  : std::uint64_t{std::random_device{}()});
    Engine::Log::OpenFile(dataFolder / kLogFileName);
    Engine::Log::MarkRunStart(RunDescription(options, seed));
    if (options.screenshot) {
        // Said now rather than after every frame has run.
        if (auto writable = CheckScreenshotPath(fs::path(*options.screenshot)); !writable) {
            Engine::Log::Error(writable.ErrorMessage());
            std::fprintf(stderr, "morvessa: %s\n", writable.ErrorMessage().c_str());
            Engine::Log::CloseFile();
            return 1;
        }
    }
    // The injected clock: the option, else the environment.
    std::optional<std::string> clockText = options.clock;
    if (const char* fromEnvironment = std::getenv("MORVESSA_CLOCK");
        !clockText && fromEnvironment != nullptr && *fromEnvironment != '\0') {
        clockText = std::string(fromEnvironment);
    }
    std::optional<InjectedWallClock> injectedClock;
    // Puts the system clock back on every way out, before the injected one goes.
    struct ClockReset
    {
        bool active = false;
        ~ClockReset()
        {
            if (active) {
                Engine::WallClock::SetCurrent(nullptr);
            }
        }
    } clockInstalled;
    if (clockText) {
        const auto instant = Systems::DailyReward::RoundTripDate::Parse(*clockText);
        if (!instant) {
            std::fprintf(stderr,
                         "morvessa: the clock %s is not a UTC date and time like 2027-01-05T10:00:00Z\n",
                         Engine::QuotedExcerpt(*clockText).c_str());
            Engine::Log::CloseFile();
            return 2;
        }
        injectedClock.emplace(*instant, !options.headless);
        Engine::WallClock::SetCurrent(&*injectedClock);
        clockInstalled.active = true;
        Engine::Log::InfoF("The clock starts at {0}", Systems::DailyReward::RoundTripDate::Format(*instant));
    }
    Engine::Preferences& preferences = Engine::Preferences::Shared();
    if (auto opened = preferences.Open(dataFolder / Engine::Preferences::FileName); !opened) {
        Engine::Log::WarningF("The preferences could not be read: {0}", opened.ErrorMessage());
    }

    std::optional<Engine::HeadlessScript> script;
    if (options.script) {
        auto loaded = Engine::HeadlessScript::Load(fs::path(*options.script));
        if (!loaded) {
            std::fprintf(stderr, "morvessa: %s\n", loaded.ErrorMessage().c_str());
            Engine::Log::CloseFile();
            return 2;
        }
        script = std::move(loaded).Value();
    }

    Engine::Random::Shared().Seed(seed);
    // The desktop's notification centre keeps what would be scheduled beside the analytics events.
    if (auto* notifications = dynamic_cast<Engine::Device::StandInNotificationCentre*>(
            &Engine::Device::NotificationCentre::Current())) {
        notifications->SetRecording(true);
    }
    if (options.stage) {
        Managements::Core::DeveloperStage::Request(*options.stage);
    }

    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    int exitCode = 0;
    {
        // Made before the world and so gone after it: the game's container (the services every component was
        // given) outlives every component, and the world's last hooks still reach what they were given.
        const ContainerRelease container;
        Engine::World world;
        world.MakeCurrent();
        RegisterScenes(world);
        world.LoadScene(std::string(kFirstSceneName), Engine::LoadSceneMode::Single);
        if (!options.headless) {
            std::int64_t framesRun = 0;
            Engine::Log::InfoF("Seed {0}", seed);
            exitCode = RunInWindow(world, options, script ? &*script : nullptr,
                                   [] { return gInterrupted.load(); }, framesRun);
            world.Shutdown();
            if (auto saved = preferences.Save(); !saved) {
                Engine::Log::ErrorF("The preferences could not be saved: {0}", saved.ErrorMessage());
            }
            Engine::Log::InfoF("Morvessa stops after {0} frames", framesRun);
        } else {
            Engine::HeadlessBackend backend(world);
            backend.SetFrameLimit(options.frames);
            InstallHeadlessInput(backend, world);
            Engine::Log::InfoF("Morvessa starts headless (seed {0})", seed);

            if (script) {
                if (auto ran = backend.RunScript(*script); !ran) {
                    Engine::Log::ErrorF("The script failed: {0}", ran.ErrorMessage());
                    std::fprintf(stderr, "morvessa: the script failed: %s\n", ran.ErrorMessage().c_str());
                    exitCode = 1;
                } else if (backend.LineCutByFrameLimit() != 0) {
                    Engine::Log::InfoF("The frame limit of {0} (--frames) ends the script at line {1}",
                                       *options.frames, backend.LineCutByFrameLimit());
                }
                // A script that ends sooner is topped up to the frame count.
                if (exitCode == 0 && options.frames) {
                    RunFrames(backend, world);
                }
            } else {
                RunFrames(backend, world);
            }
            world.Shutdown();
            if (auto saved = preferences.Save(); !saved) {
                Engine::Log::ErrorF("The preferences could not be saved: {0}", saved.ErrorMessage());
            }
            Engine::Log::InfoF("Morvessa stops after {0} frames", backend.FramesRun());
        }
    }
    // What the world's last hooks and the container's services changed is flushed too.
    if (auto saved = preferences.Save(); !saved) {
        Engine::Log::ErrorF("The preferences could not be saved: {0}", saved.ErrorMessage());
    }
    Engine::Log::CloseFile();
    return exitCode;
}

} // namespace App
