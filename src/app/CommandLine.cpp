/*
 * Turns argv into an Options value or an early exit code. CLI11 splits the arguments into local
 * strings, and only the headless flag goes straight into the options; the steps after the parse
 * check and convert the strings whose option was given. The first bad value prints a message and
 * returns an outcome without options, which makes main return the code at once. Presence is judged
 * by the option's count, so an absent option leaves its optional empty, while a given 0 or empty
 * text is still seen.
 */
#include "app/CommandLine.h"

#include "engine/text/Excerpt.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <limits>

namespace App {
namespace {

// The help text of --frames repeats this limit, so the two change together. It fits in int64_t,
// which the cast of the parsed count relies on.
constexpr std::uint64_t kMaxFrames = 1'000'000'000;

// A whole number in decimal digits only (no sign, no spaces) from 0 to max; otherwise a message for the
// option that says what is wrong with the value.
std::optional<std::uint64_t> ParseWholeNumber(const char* option, const std::string& text, std::uint64_t max,
                                              const char* what)
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Text such as "", "-5" or "12x" ends here. A number too big for 64 bits passes on, since it
    // is still made of digits and deserves the other message.
    if (!digits || stop != end || (error != std::errc() && error != std::errc::result_out_of_range)) {
        std::fprintf(stderr, "%s: %s is not a whole number; %s is a number from 0 to %llu\n", option,
                     Engine::QuotedExcerpt(text).c_str(), what, static_cast<unsigned long long>(max));
        return std::nullopt;
    }
    // On overflow from_chars leaves value untouched: 18446744073709551616 arrives with value still
    // 0, so comparing with max alone would accept it as 0.
    if (error == std::errc::result_out_of_range || value > max) {
        std::fprintf(stderr, "%s: %s is too large; %s is a number from 0 to %llu\n", option,
                     Engine::QuotedExcerpt(text).c_str(), what, static_cast<unsigned long long>(max));
        return std::nullopt;
    }
    return value;
}

} // namespace

ParseOutcome ParseCommandLine(int argc, const char* const* argv)
{
    CLI::App app{"Morvessa: a dice board battle"};
    app.name("morvessa");
    Options options;
    std::string frames;
    std::string seed;
    std::string dataDir;
    std::string script;
    std::string screenshot;
    std::string clock;
    std::string stage;

    app.add_flag("--headless", options.headless, "Run without a window, in fixed 0.02 s frames");
    // The numbers are read here rather than by the parser, which would wrap a negative seed and clamp a
    // too large one.
    auto* framesOption =
        app.add_option("--frames", frames, "Stop after N frames in all (0 to 1000000000), scripted or not")
            ->type_name("N");
    auto* seedOption =
        app.add_option("--seed", seed, "Seed of the random generator (0 to 18446744073709551615)")
            ->type_name("N");
    auto* dataOption =
        app.add_option("--data-dir", dataDir, "Persistent data folder (log, preferences, saves)");
    // ExistingFile is checked during the parse, so a missing script file surfaces as a ParseError
    // below.
    auto* scriptOption =
        app.add_option("--script", script, "Scripted input for the run, headless or in the window")->check(CLI::ExistingFile);
    auto* screenshotOption =
        app.add_option("--screenshot", screenshot, "Write the window's picture to FILE (PNG) after the frames")
            ->type_name("FILE");
    auto* clockOption =
        app.add_option("--clock", clock, "Start the date and time at this UTC instant (2027-01-05T10:00:00Z)")
            ->type_name("TIME");

    auto* stageOption =
        app.add_option("--stage", stage,
                       "Developer shortcut: count the stages before N as passed, so that Play starts stage N")
            ->type_name("N");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        ParseOutcome outcome;
        // exit prints the help or the error message and gives the matching code. The options stay
        // empty in both cases, so the game does not start after --help either.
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
        const auto parsed = ParseWholeNumber("--frames", frames, kMaxFrames, "a frame count");
        if (!parsed) {
            return ParseOutcome{std::nullopt, 2};
        }
        // 0 is a valid count and differs from leaving the option out: it stores a limit of no
        // frames, not an absent limit.
        options.frames = static_cast<std::int64_t>(*parsed);
    }
    if (seedOption->count() > 0) {
        const auto parsed =
            ParseWholeNumber("--seed", seed, std::numeric_limits<std::uint64_t>::max(), "a seed");
        if (!parsed) {
            return ParseOutcome{std::nullopt, 2};
        }
        // The whole 64-bit range is allowed, so only the overflow error can make a seed too large.
        options.seed = *parsed;
    }
    if (stageOption->count() > 0) {
        // The maximum is that of int32_t, so the narrowing cast below cannot change the number.
        const auto parsed = ParseWholeNumber("--stage", stage, std::numeric_limits<std::int32_t>::max(),
                                             "a stage number");
        if (!parsed) {
            return ParseOutcome{std::nullopt, 2};
        }
        // ParseWholeNumber accepts 0 as the bottom of its range, so the lower bound of 1 needs its
        // own test.
        if (*parsed == 0) {
            std::fprintf(stderr, "--stage: stages are numbered from 1\n");
            return ParseOutcome{std::nullopt, 2};
        }
        options.stage = static_cast<std::int32_t>(*parsed);
    }
    if (dataOption->count() > 0) {
        options.dataDir = dataDir;
    }
    if (scriptOption->count() > 0) {
        options.script = script;
    }
    if (clockOption->count() > 0) {
        options.clock = clock;
    }
    if (screenshotOption->count() > 0) {
        // Two mistakes share this exit. When the name is empty and the run is headless as well,
        // the message is about the empty name.
        if (options.headless || screenshot.empty()) {
            std::fprintf(stderr, "--screenshot: %s\n",
                         screenshot.empty() ? "the file name is empty" : "a headless run has no picture; leave out --headless");
            return ParseOutcome{std::nullopt, 2};
        }
        options.screenshot = screenshot;
    }
    return ParseOutcome{options, 0};
}

} // namespace App
