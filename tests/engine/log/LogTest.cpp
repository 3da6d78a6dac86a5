/*
 * Follows log messages to the places they end up: captures in memory, plain or terminal text, and
 * a file that rotates. A LogCapture collects lines for as long as it lives and keeps the colour
 * tags, while the file gets a time stamp and the text without tags. The file tests open the file,
 * log, close it, and only then read it back through FileLines.
 */
#include "engine/log/Log.h"

#include "engine/log/LogText.h"
#include "support/UtilTempFolder.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>
#include <thread>

using namespace Engine;

TEST(Log, CaptureSeesLinesFromEveryThreadAndNests)
{
    LogCapture outer;
    {
        LogCapture inner;
        std::thread worker([] { Log::WarningF("worker {0}", 7); });
        // The join makes sure the worker's line has arrived before the checks look for it.
        worker.join();
        Log::Error("main");
        EXPECT_TRUE(inner.Contains("worker 7", LogLevel::Warning));
        EXPECT_TRUE(inner.Contains("main", LogLevel::Error));
        EXPECT_FALSE(inner.Contains("worker 7", LogLevel::Error));
    }
    Log::Info("after");
    // The outer capture also got the two lines logged while the inner one was alive: worker 7,
    // main and after.
    EXPECT_EQ(outer.Lines().size(), 3u);
    EXPECT_EQ(outer.Lines().back().level, LogLevel::Info);
}

namespace {

// A file that cannot be opened gives an empty list, so callers check the size before they use
// front or back.
std::vector<std::string> FileLines(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(LogText, TagsAreDroppedForPlainTextAndBecomeAnsiForATerminal)
{
    struct Case
    {
        const char* text;
        const char* plain;
        const char* ansi;
    };
    const Case cases[] = {
        {"<color=#00FF00>[Analytics]</color> sent", "[Analytics] sent",
         "\x1b[38;2;0;255;0m[Analytics]\x1b[39m sent\x1b[0m"},
        {"<size=120%><color=#0D9200>5</color></size>", "5", "\x1b[38;2;13;146;0m5\x1b[39m\x1b[0m"},
        {"<color=#F00>a<color=#0000FF80>b</color>c</color>", "abc",
         "\x1b[38;2;255;0;0ma\x1b[38;2;0;0;255mb\x1b[38;2;255;0;0mc\x1b[39m\x1b[0m"},
        {"<b>bold</b> <i>it</i>", "bold it", "\x1b[1mbold\x1b[22m \x1b[3mit\x1b[23m\x1b[0m"},
        {"<color=red>named</color>", "named", "named"}, // a named colour keeps the one around it
        {"</color>stray</b>", "stray", "stray"},
        {"a < b > c <color> <sized=1> <color=#00FF00", "a < b > c <color> <sized=1> <color=#00FF00",
         "a < b > c <color> <sized=1> <color=#00FF00"},
        {"x <color=#12 45>y", "x <color=#12 45>y", "x <color=#12 45>y"},
    };
    // Colours turn from hex into decimal: #0D9200 is 13;146;0, the short #F00 is 255;0;0, and the
    // alpha in #0000FF80 is dropped. Closing an inner colour brings back the outer one, and only
    // closing the last one gives code 39. The final reset appears only where a code was written,
    // and text that is not a complete known tag stays as it is.
    for (const Case& c : cases) {
        EXPECT_EQ(LogText::Plain(c.text), c.plain) << c.text;
        EXPECT_EQ(LogText::Ansi(c.text), c.ansi) << c.text;
    }
}

TEST(Log, FileLinesAreStampedWithoutTagsAndARunIsMarkedWhileCapturesKeepTheText)
{
    TestSupport::TempFolder folder;
    LogCapture capture;
    ASSERT_TRUE(Log::OpenFile(folder / "logs" / "run.log"));
    Log::MarkRunStart("Morvessa starts");
    Log::Info("<color=#00FF00>[Analytics]</color> sent");
    Log::Debug("below the threshold");
    Log::CloseFile();

    const auto lines = FileLines(folder / "logs" / "run.log");
    // The two lines are the run mark and the Info message; the Debug message did not reach the
    // file.
    ASSERT_EQ(lines.size(), 2u);
    const std::regex stamped(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z \[info\] (.*))");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[0], match, stamped)) << lines[0];
    EXPECT_EQ(match[1], "===== Morvessa starts =====");
    ASSERT_TRUE(std::regex_match(lines[1], match, stamped)) << lines[1];
    EXPECT_EQ(match[1], "[Analytics] sent");
    EXPECT_TRUE(capture.Contains("<color=#00FF00>[Analytics]</color> sent"));
}

TEST(Log, TheFileStaysBoundedByRotatingIntoNumberedCopies)
{
    TestSupport::TempFolder folder;
    const auto path = folder / "run.log";
    LogCapture capture;
    {
        // The inner scope closes this stream, so the full 5001 bytes are on disk before the log
        // opens the file.
        std::ofstream big(path);
        big << std::string(5000, 'x') << '\n'; // a log from earlier runs, already past the limit
    }
    const Log::FileLimits limits{1000, 2};
    ASSERT_TRUE(Log::OpenFile(path, limits));
    // Each message has 49 characters, so 60 of them pass 1000 bytes several times, more often than
    // there are copies to hold them.
    for (int i = 0; i < 60; ++i)
        Log::InfoF("line {0:03} {1}", i, std::string(40, '-'));
    Log::Info(std::string(100'000, 'y')); // one huge message is cut, not written whole
    Log::CloseFile();

    for (const auto& file : {path, folder / "run.log.1", folder / "run.log.2"}) {
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        // The bound is 1000 + 16384 + 100 = 17484 bytes, so a message of 100000 bytes written
        // whole would break it.
        EXPECT_LE(std::filesystem::file_size(file), limits.maxBytes + 16 * 1024 + 100) << file;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "run.log.3"));
    // The newest lines are in the file and the copy before it; the oldest copies are gone.
    const auto current = FileLines(path);
    ASSERT_FALSE(current.empty());
    EXPECT_THAT(current.front(), ::testing::HasSubstr("The log continues from run.log.1"));
    EXPECT_THAT(current.back(), ::testing::HasSubstr("more bytes)"));
    const auto previous = FileLines(folder / "run.log.1");
    ASSERT_FALSE(previous.empty());
    EXPECT_THAT(previous.back(), ::testing::HasSubstr("line 059"));
    for (const auto& file : {path, folder / "run.log.1", folder / "run.log.2"}) {
        for (const auto& line : FileLines(file))
            EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("xxxx")));
    }
}
