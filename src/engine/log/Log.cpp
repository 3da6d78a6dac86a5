/*
 * Sends each log line to up to three places: the live captures, standard error and a size-bounded
 * file. The shared state sits in one LogSink, reached through Sink() and guarded by its mutex,
 * which the public functions take and the sink's own methods rely on being held. Write feeds the
 * captures first, then applies the level threshold, then prints and hands the text to
 * WriteFileLine, which calls Rotate when the next line would overfill the file. Captures form a
 * linked list from the innermost outwards, and their lines are read and changed under that same
 * mutex.
 */
#include "engine/log/Log.h"

#include "engine/log/LogText.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <mutex>
#include <strings.h>
#include <unistd.h>

namespace Engine {

struct LogCapture::State
{
    std::vector<LogLine> lines;
    bool silence = true;
    // The capture that was innermost when this one began; null for the outermost.
    State* outer = nullptr;
};

namespace {

bool StandardErrorTakesColour()
{
    const char* noColour = std::getenv("NO_COLOR");
    const char* term = std::getenv("TERM");
    return ::isatty(STDERR_FILENO) == 1 && (noColour == nullptr || *noColour == '\0') &&
           !(term != nullptr && std::string_view(term) == "dumb");
}

// Info has no escape; Write sees the empty string and leaves out the reset as well.
const char* LevelColour(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug:
        return "\x1b[2m";
    case LogLevel::Info:
        return "";
    case LogLevel::Warning:
        return "\x1b[33m";
    case LogLevel::Error:
        return "\x1b[31m";
    }
    return "";
}

// "2026-12-30T09:29:12.345Z": always 24 characters.
std::string TimeStamp()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", (utc.tm_year + 1900) % 10000,
                       utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                       static_cast<int>(millis));
}

// A longer message is cut in the file (standard error shows it whole).
constexpr std::size_t kMaxFileText = 16 * 1024;

// Its methods do not lock: they run with the mutex already held, and std::mutex cannot be taken
// twice by one thread.
struct LogSink
{
    std::mutex mutex;
    std::ofstream file;
    std::filesystem::path path;
    Log::FileLimits limits;
    // Bytes in the current file, including what it held when opened; counted here so that no line
    // needs a file-size query.
    std::uintmax_t fileBytes = 0;
    bool toStandardError = true;
    bool colour = StandardErrorTakesColour();
    LogCapture::State* capture = nullptr;
    LogLevel minimum = LogLevel::Info;

    LogSink()
    {
        // Read once, when the sink is built. Case is ignored, and any other value leaves Info in
        // place.
        if (const char* env = std::getenv("MORVESSA_LOG_LEVEL")) {
            if (strcasecmp(env, "debug") == 0) minimum = LogLevel::Debug;
            else if (strcasecmp(env, "warning") == 0) minimum = LogLevel::Warning;
            else if (strcasecmp(env, "error") == 0) minimum = LogLevel::Error;
        }
    }

    std::filesystem::path Copy(int index) const
    {
        std::filesystem::path copy = path;
        copy += "." + std::to_string(index);
        return copy;
    }

    // Sets the current file aside as NAME.1 (shifting the older copies up, dropping the oldest) and begins
    // a new one. When the current file cannot be moved it is begun anew, so the bound holds either way.
    void Rotate()
    {
        file.close();
        std::error_code ec;
        bool moved = limits.keptFiles > 0;
        if (moved) {
            // Works from the oldest down, so no rename lands on a copy still needed. With
            // keptFiles 3, NAME.3 is removed, NAME.2 becomes NAME.3, NAME.1 becomes NAME.2, and
            // then the current file becomes NAME.1.
            std::filesystem::remove(Copy(limits.keptFiles), ec);
            for (int i = limits.keptFiles - 1; i >= 1; --i) {
                if (std::filesystem::exists(Copy(i), ec))
                    std::filesystem::rename(Copy(i), Copy(i + 1), ec);
            }
            ec.clear();
            std::filesystem::rename(path, Copy(1), ec);
            moved = !ec;
        }
        file.open(path, std::ios::trunc);
        fileBytes = 0;
        if (file.is_open()) {
            // fileBytes is 0 at this point, so WriteFileLine cannot call Rotate again.
            WriteFileLine(LogLevel::Info, moved ? "The log continues from " + Copy(1).filename().string()
                                                : "The log was full and begins anew");
        }
    }

    void WriteFileLine(LogLevel level, std::string_view text)
    {
        std::string plain = LogText::Plain(text);
        if (plain.size() > kMaxFileText) {
            // Cut at a character boundary, so the file stays valid UTF-8.
            std::size_t cut = kMaxFileText;
            // Bytes of the form 10xxxxxx continue a character. If a three-byte character begins at
            // 16383, byte 16384 continues it, so cut steps back once to 16383 and the whole
            // character is dropped.
            while (cut > 0 && (static_cast<unsigned char>(plain[cut]) & 0xC0) == 0x80)
                --cut;
            const std::size_t dropped = plain.size() - cut;
            plain.resize(cut);
            plain += fmt::format(" ... ({0} more bytes)", dropped);
        }
        std::string line = TimeStamp();
        line.append(" [").append(ToString(level)).append("] ").append(plain).push_back('\n');
        // The test for a non-empty file lets a line larger than the whole limit into a new file
        // instead of rotating without end.
        if (fileBytes > 0 && fileBytes + line.size() > limits.maxBytes) {
            Rotate(); // writes its own first line
        }
        file << line;
        file.flush();
        fileBytes += line.size();
    }
};

LogSink& Sink()
{
    // Built on first use, so logging from another file's static initialisers finds it ready.
    static LogSink sink;
    return sink;
}

} // namespace

const char* ToString(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text)
{
    LogSink& sink = Sink();
    std::lock_guard lock(sink.mutex);
    // Captures see every line so tests can check debug output too.
    for (LogCapture::State* c = sink.capture; c != nullptr; c = c->outer) {
        c->lines.push_back({level, std::string(text)});
    }
    if (level < sink.minimum) return;
    // Only the head of the list is asked, so an inner capture that does not silence shows lines
    // even inside one that does.
    const bool silenced = sink.capture != nullptr && sink.capture->silence;
    if (sink.toStandardError && !silenced) {
        if (sink.colour) {
            const std::string shown = LogText::Ansi(text);
            const char* colour = LevelColour(level);
            // The level's escape colours just the bracketed level; the text brings its own colours
            // through Ansi.
            std::fprintf(stderr, "%s[%s]%s %s\n", colour, ToString(level), *colour != '\0' ? "\x1b[0m" : "",
                         shown.c_str());
        } else {
            const std::string shown = LogText::Plain(text);
            std::fprintf(stderr, "[%s] %s\n", ToString(level), shown.c_str());
        }
    }
    if (sink.file.is_open()) {
        sink.WriteFileLine(level, text);
    }
}

void Log::MarkRunStart(std::string_view what)
{
    LogSink& sink = Sink();
    std::lock_guard lock(sink.mutex);
    const std::string line = fmt::format("===== {0} =====", what);
    for (LogCapture::State* c = sink.capture; c != nullptr; c = c->outer) {
        c->lines.push_back({LogLevel::Info, line});
    }
    if (sink.file.is_open()) {
        sink.WriteFileLine(LogLevel::Info, line);
    }
}

void Log::SetMinimumLevel(LogLevel level)
{
    std::lock_guard lock(Sink().mutex);
    Sink().minimum = level;
}

LogLevel Log::MinimumLevel()
{
    std::lock_guard lock(Sink().mutex);
    return Sink().minimum;
}

bool Log::OpenFile(const std::filesystem::path& path, FileLimits limits)
{
    LogSink& sink = Sink();
    std::lock_guard lock(sink.mutex);
    sink.file.close();
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    sink.path = path;
    sink.limits = limits;
    // A file that does not exist yet sets ec and counts as empty; otherwise the count goes on from
    // the size left by earlier runs.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    sink.fileBytes = ec ? 0 : size;
    if (sink.fileBytes >= limits.maxBytes) {
        sink.Rotate();
    } else {
        sink.file.open(path, std::ios::app);
    }
    if (!sink.file.is_open()) {
        std::fprintf(stderr, "[warning] cannot open the log file %s; logging to standard error only\n",
                     path.string().c_str());
        return false;
    }
    return true;
}

void Log::CloseFile()
{
    std::lock_guard lock(Sink().mutex);
    Sink().file.close();
}

void Log::SetStandardErrorEnabled(bool enabled)
{
    std::lock_guard lock(Sink().mutex);
    Sink().toStandardError = enabled;
}

LogCapture::LogCapture(bool silenceStandardError) : _state(new State)
{
    _state->silence = silenceStandardError;
    // Linking under the lock means a writer on another thread sees either the old list or the
    // complete new one.
    std::lock_guard lock(Sink().mutex);
    _state->outer = Sink().capture;
    Sink().capture = _state;
}

LogCapture::~LogCapture()
{
    {
        std::lock_guard lock(Sink().mutex);
        // Captures are scoped, so the innermost is always the one ending; unlink defensively anyway.
        LogCapture::State** link = &Sink().capture;
        while (*link != nullptr && *link != _state) link = &(*link)->outer;
        if (*link == _state) *link = _state->outer;
    }
    // Once unlinked under the lock, the state can no longer be reached by a writer, so it is freed
    // without holding it.
    delete _state;
}

std::vector<LogLine> LogCapture::Lines() const
{
    // Returns a copy, since other threads may append as soon as the lock is released.
    std::lock_guard lock(Sink().mutex);
    return _state->lines;
}

bool LogCapture::Contains(std::string_view text, LogLevel atLeast) const
{
    std::lock_guard lock(Sink().mutex);
    for (const LogLine& line : _state->lines) {
        if (line.level >= atLeast && line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

void LogCapture::Clear()
{
    std::lock_guard lock(Sink().mutex);
    _state->lines.clear();
}

} // namespace Engine
