// The engine's log: one line per message with a level, written to standard error and, once a file is
// opened, appended to a log file in the data folder. Safe to call from any thread; lines never interleave.
//
// Messages may carry the in-game console's rich-text tags; the file and standard error show them as
// LogText.h says (dropped, or ANSI colours when standard error is a terminal and NO_COLOR is unset),
// captures keep the text as it was written.
//
// A file line is "2026-12-30T09:29:12.345Z [info] text": the time in UTC to the millisecond, in a fixed
// width of 24 characters and a space, so runs can be compared with the stamps cut off. A run begins with
// MarkRunStart's line, whatever the level threshold. The file is bounded: when the next line would take it
// past its limit, it becomes NAME.1 (an older NAME.1 becomes NAME.2, and so on; the oldest kept copy is
// dropped) and a new file is begun; a file already past the limit when opened is set aside the same way.
//
// Tests capture lines with a LogCapture, which sees every line written while it lives (on any thread) and
// can silence the standard-error copy so expected errors do not clutter the test output.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel
{
    Debug = 0,
    Info = 1,
    Warning = 2,
    Error = 3,
};

const char* ToString(LogLevel level);

struct LogLine
{
    LogLevel level;
    std::string text;
};

class Log
{
public:
    static void Write(LogLevel level, std::string_view text);

    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // fmt-formatted forms: Log::InfoF("{0} loaded", name).
    template <class... Args>
    static void DebugF(fmt::format_string<Args...> f, Args&&... args)
    {
        Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void InfoF(fmt::format_string<Args...> f, Args&&... args)
    {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void WarningF(fmt::format_string<Args...> f, Args&&... args)
    {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void ErrorF(fmt::format_string<Args...> f, Args&&... args)
    {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    // Lines below this level are dropped (Info by default; MORVESSA_LOG_LEVEL=debug lowers it).
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

    struct FileLimits
    {
        std::uintmax_t maxBytes = 2u << 20; // of one file
        int keptFiles = 3;                  // older copies kept beside it (NAME.1 ... NAME.keptFiles)
    };

    // Appends every later line to this file (created with its folders). Returns false, with a line on
    // standard error, when the file cannot be opened; logging then goes on to standard error only.
    static bool OpenFile(const std::filesystem::path& path, FileLimits limits);
    static bool OpenFile(const std::filesystem::path& path) { return OpenFile(path, FileLimits{}); }
    static void CloseFile();

    // Writes the line that marks the start of a run ("===== <what> =====") to the file and the captures,
    // whatever the level threshold (not to standard error).
    static void MarkRunStart(std::string_view what);

    static void SetStandardErrorEnabled(bool enabled);
};

// Records every line written while it lives. Captures nest; the innermost decides about standard error.
class LogCapture
{
public:
    explicit LogCapture(bool silenceStandardError = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // Whether some captured line of at least this level contains the text.
    bool Contains(std::string_view text, LogLevel atLeast = LogLevel::Debug) const;
    void Clear();

    struct State; // the log's own bookkeeping

private:
    State* _state;
};

} // namespace Engine
