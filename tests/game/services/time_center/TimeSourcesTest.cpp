/*
 * Checks the network time sources in three ways: their parsers on fixed bodies, whole requests
 * against a loopback server, and the addresses they build. The parser cases need no network, since
 * a body goes straight into Parse and the result through Plausible. The request cases step a
 * CoreTestWorld by hand while real time passes for the sockets, because the answer is expected on
 * the main thread. UnixOf turns dates into whole seconds for both kinds of check.
 */
#include "game/services/core/time_center/TimeApiSources.h"
#include "support/CoreTestWorld.h"
#include "support/NetLoopbackHttpServer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace Services::Core::TimeCenter;
using DateTime = HttpTimeSource::DateTime;
using TestSupport::HttpReceived;
using TestSupport::HttpReply;
using TestSupport::LoopbackHttpServer;
using namespace std::chrono_literals;

// An absent date stays absent, so a refusal can be compared with an expected nullopt. The division
// drops fractions: half a second past 1704067200 still gives 1704067200.
std::optional<std::int64_t> UnixOf(std::optional<DateTime> date)
{
    if (!date)
        return std::nullopt;
    return (date->Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
}

TEST(TimeSourcesTest, EachSourceReadsItsFieldAndRefusesWhatDoesNotParseOrLiesOutOfRange)
{
    struct Case
    {
        const char* name;
        HttpTimeSource::Parser parse;
        const char* body;
        std::optional<std::int64_t> unixSeconds;
    };
    // Where a value is expected, the bodies name the same instant: 01:00 at +01:00 is 00:00 UTC.
    // 9300000000 seconds is 9.3e18 nanoseconds, above the signed 64-bit limit of about 9.22e18,
    // and 18446744073709551615 does not even fit a signed 64-bit count of seconds.
    const Case cases[] = {
        {"timeapi", &TimeApiIO::Parse, R"({"year":2024,"dateTime":"2024-01-01T00:00:00.5","timeZone":"UTC"})",
         1704067200},
        {"timeapi wrong field", &TimeApiIO::Parse, R"({"datetime":"2024-01-01T00:00:00"})", std::nullopt},
        {"worldclock", &WorldClockApi::Parse, R"({"currentDateTime":"2024-01-01T01:00+01:00"})", 1704067200},
        {"worldclock garbage", &WorldClockApi::Parse, "<html>busy</html>", std::nullopt},
        {"unix number", &UnixTimeApi::Parse, R"({"UnixTimeStamp":1704067200})", 1704067200},
        {"unix text", &UnixTimeApi::Parse, R"({"UnixTimeStamp":"1704067200"})", 1704067200},
        {"unix malformed", &UnixTimeApi::Parse, R"({"UnixTimeStamp":"17040x"})", std::nullopt},
        {"unix past a nanosecond clock", &UnixTimeApi::Parse, R"({"UnixTimeStamp":9300000000})",
         std::nullopt},
        {"unix huge", &UnixTimeApi::Parse, R"({"UnixTimeStamp":18446744073709551615})", std::nullopt},
        {"worldtime", &WorldTimeApi::Parse, R"({"utc_datetime":"2024-01-01T00:00:00.123456+00:00"})",
         1704067200},
        {"worldtime largest date", &WorldTimeApi::Parse, R"({"utc_datetime":"9999-12-31T23:59:59Z"})",
         std::nullopt},
        {"worldtime long ago", &WorldTimeApi::Parse, R"({"utc_datetime":"1999-01-01T00:00:00Z"})",
         std::nullopt},
        {"not an object", &WorldTimeApi::Parse, R"(["utc_datetime"])", std::nullopt},
    };
    // Parsing and the range check run as one chain, so a nullopt does not tell which of them
    // refused. The 1999 and 9999 dates are well formed and must still drop out.
    for (const Case& c : cases)
        EXPECT_EQ(UnixOf(HttpTimeSource::Plausible(c.parse(c.body))), c.unixSeconds) << c.name;
}

// Picks the reply by path, including the suffix WorldTimeApi adds to its host. A target that
// matches nothing, such as the one under /slow, gets no answer, which leaves the source to run
// into its own time limit.
HttpReply Route(const HttpReceived& request)
{
    const std::string good = R"({"utc_datetime":"2024-06-01T12:00:00+00:00"})";
    if (request.target == "/good/api/timezone/Etc/UTC")
        return {200, {}, good, 0, false, true};
    if (request.target == "/garbage/api/timezone/Etc/UTC")
        return {200, {}, "{not json", 0, false, true};
    if (request.target == "/moved/api/timezone/Etc/UTC")
        return {302, {{"Location", "/good/api/timezone/Etc/UTC"}}, "", 0, false, true};
    // Leading spaces are valid JSON whitespace, so the failure expected here has to come from the
    // length of the body, not its syntax.
    if (request.target == "/big/api/timezone/Etc/UTC")
        return {200, {}, std::string(200000, ' ') + good, 0, false, true};
    // The body is a good one, so only the status can make this case fail.
    if (request.target == "/busy/api/timezone/Etc/UTC")
        return {503, {}, good, 0, false, true};
    HttpReply slow;
    slow.neverAnswer = true;
    return slow;
}

TEST(TimeSourcesTest, AnswersFromLoopbackServersComeOnTheMainThreadForEachKindOfFailure)
{
    Engine::Testing::CoreTestWorld world;
    LoopbackHttpServer server{&Route};
    const std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::UnusedPort());
    struct Case
    {
        std::string host;
        std::optional<std::int64_t> unixSeconds;
    };
    const Case cases[] = {
        {server.Url("/good"), 1717243200},
        {server.Url("/moved"), 1717243200},
        {server.Url("/garbage"), {}},
        {server.Url("/big"), {}},
        {server.Url("/busy"), {}},
        {server.Url("/slow"), {}},
        {refused, {}},
    };
    const std::thread::id mainThread = std::this_thread::get_id();
    for (const Case& c : cases) {
        WorldTimeApi source(c.host);
        source.SetLimits(500ms, 800ms);
        std::optional<std::pair<bool, DateTime>> answer;
        bool onMainThread = false;
        source.GetDateTime([&](bool success, DateTime utc) {
            answer.emplace(success, utc);
            onMainThread = std::this_thread::get_id() == mainThread;
        });
        // 400 waits of at least 5 ms give 2 s, well past the 800 ms limit, so even the silent
        // server must have led to an answer by then.
        for (int i = 0; i < 400 && !answer; ++i) {
            world.Step();
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_TRUE(answer) << c.host;
        EXPECT_TRUE(onMainThread) << c.host;
        EXPECT_EQ(answer->first, c.unixSeconds.has_value()) << c.host;
        if (c.unixSeconds) {
            EXPECT_EQ(UnixOf(answer->second), c.unixSeconds) << c.host;
        } else {
            // The equality is exact, so it needs UtcNow to read the same as when the failure was
            // answered; the world is not stepped again in between.
            EXPECT_EQ(answer->second, DateTime::UtcNow()) << c.host; // the device's now
        }
    }
}

TEST(TimeSourcesTest, ADestroyedSourceNeverAnswers)
{
    Engine::Testing::CoreTestWorld world;
    LoopbackHttpServer server{&Route};
    // Declared outside the block, so that a late callback would still have a live flag to set and
    // would be noticed.
    bool answered = false;
    {
        WorldTimeApi source(server.Url("/good"));
        source.GetDateTime([&answered](bool, DateTime) { answered = true; });
    }
    // The request has already been started, so the loopback reply gets at least 0.3 s to arrive
    // after its source is gone.
    for (int i = 0; i < 60; ++i) {
        world.Step();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_FALSE(answered);
}

TEST(TimeSourcesTest, TheSourcesAskTheirOwnPathsOnTheirHosts)
{
    // One host ends in a slash and the other hosts given here do not, yet a single slash must join
    // host and path.
    EXPECT_EQ(TimeApiIO("https://a.example/").Url(),
              "https://a.example/api/Time/current/zone?timeZone=Etc/UTC");
    EXPECT_EQ(WorldClockApi().Url(), "http://worldclockapi.com/api/json/utc/now");
    EXPECT_EQ(UnixTimeApi("https://u.example").Url(),
              "https://u.example/UnixTime/tounixtimestamp?datetime=now");
    // Searching backwards from position 0 can match only at the start, so this checks the scheme
    // and leaves the default host open.
    EXPECT_EQ(WorldTimeApi().Url().rfind("https://", 0), 0u);
}

} // namespace
