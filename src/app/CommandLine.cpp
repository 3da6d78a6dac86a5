#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace App {

ParseOutcome ParseCommandLine(int argc, const char* const* argv)
{
    CLI::App app{"Morvessa: a dice board battle"};
    app.name("morvessa");
    Options options;
    std::int64_t frames = 0;
    std::uint64_t seed = 0;
    std::string dataDir;
    std::string script;
    std::string screenshot;

    app.add_flag("--headless", options.headless, "Run without a window, in fixed 0.02 s frames");
    auto* framesOption = app.add_option("--frames", frames, "Stop after N frames in all")
                             ->check(CLI::Range(std::int64_t{0}, std::int64_t{1'000'000'000}));
    auto* seedOption = app.add_option("--seed", seed, "Seed of the random generator");
    auto* dataOption =
        app.add_option("--data-dir", dataDir, "Persistent data folder (log, preferences, saves)");
    auto* scriptOption =
        app.add_option("--script", script, "Scripted input for a headless run")->check(CLI::ExistingFile);
    auto* screenshotOption =
        app.add_option("--screenshot", screenshot, "Write the window's picture to FILE (PNG) after the frames")
            ->type_name("FILE");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        ParseOutcome outcome;
        outcome.exitCode = app.exit(error);
        if (outcome.exitCode == 0 && error.get_name() != "CallForHelp" &&
            error.get_name() != "CallForAllHelp") {
            outcome.exitCode = 2;
        }
        return outcome;
    }
    if (dataOption->count() > 0 && dataDir.empty()) {
        std::fprintf(stderr, "--data-dir: the folder name is empty\n");
        return ParseOutcome{std::nullopt, 2};
    }
    if (framesOption->count() > 0) {
        options.frames = frames;
    }
    if (seedOption->count() > 0) {
        options.seed = seed;
    }
    if (dataOption->count() > 0) {
        options.dataDir = dataDir;
    }
    if (scriptOption->count() > 0) {
        options.script = script;
    }
    if (screenshotOption->count() > 0) {
        if (options.headless || screenshot.empty()) {
            std::fprintf(stderr, "--screenshot: %s\n",
                         screenshot.empty() ? "the file name is empty" : "a headless run has no picture; leave out --headless");
            return ParseOutcome{std::nullopt, 2};
        }
        options.screenshot = screenshot;
    }
    if (options.script && !options.headless) {
        std::fprintf(stderr, "--script: scripted input drives a headless run; add --headless\n");
        return ParseOutcome{std::nullopt, 2};
    }
    return ParseOutcome{options, 0};
}

} // namespace App
