#include "engine/log/Log.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <strings.h>

namespace Engine {

struct LogCapture::State
{
    std::vector<LogLine> lines;
    bool silence = true;
    State* outer = nullptr;
};

namespace {

struct LogSink
{
    std::mutex mutex;
    std::ofstream file;
    bool toStandardError = true;
    LogCapture::State* capture = nullptr;
    LogLevel minimum = LogLevel::Info;

    LogSink()
    {
        if (const char* env = std::getenv("MORVESSA_LOG_LEVEL")) {
            if (strcasecmp(env, "debug") == 0) minimum = LogLevel::Debug;
            else if (strcasecmp(env, "warning") == 0) minimum = LogLevel::Warning;
            else if (strcasecmp(env, "error") == 0) minimum = LogLevel::Error;
        }
    }
};

LogSink& Sink()
{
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
    const bool silenced = sink.capture != nullptr && sink.capture->silence;
    if (sink.toStandardError && !silenced) {
        std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
    }
    if (sink.file.is_open()) {
        sink.file << '[' << ToString(level) << "] " << text << '\n';
        sink.file.flush();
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

bool Log::OpenFile(const std::filesystem::path& path)
{
    LogSink& sink = Sink();
    std::lock_guard lock(sink.mutex);
    sink.file.close();
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    sink.file.open(path, std::ios::app);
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
    delete _state;
}

std::vector<LogLine> LogCapture::Lines() const
{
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
