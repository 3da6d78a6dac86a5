#include "engine/backend/headless/HeadlessScript.h"

#include "engine/text/Excerpt.h"
#include "engine/text/InvariantNumber.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) {
            ++at;
        }
        const std::size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') {
            ++at;
        }
        if (at > start) {
            words.push_back(line.substr(start, at - start));
        }
    }
    return words;
}

constexpr std::int64_t kMaxFrames = 100'000'000;
constexpr double kMaxCoordinate = 1'000'000.0;

// A coordinate is a finite number within the bounds, so that it has a float of its own.
bool IsCoordinate(double value)
{
    return std::isfinite(value) && value >= -kMaxCoordinate && value <= kMaxCoordinate;
}

std::optional<int> FrameCount(std::string_view word)
{
    const auto frames = InvariantNumber::ParseInt64(word);
    if (!frames || *frames < 0 || *frames > kMaxFrames) {
        return std::nullopt;
    }
    return static_cast<int>(*frames);
}

// Printable ASCII or well-formed UTF-8 letters, no quote or backslash (what Excerpt leaves as it is),
// within the length limit.
bool IsName(std::string_view word)
{
    return word.size() <= ScriptCommand::kMaxNameBytes && Excerpt(word, word.size()) == word;
}

// A file name (not a bare extension) that ends in ".png", in any case.
bool IsPngName(std::string_view word)
{
    constexpr std::string_view kExtension = ".png";
    if (word.size() <= kExtension.size() || word[word.size() - kExtension.size() - 1] == '/') {
        return false;
    }
    const std::string_view tail = word.substr(word.size() - kExtension.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(tail[i])) != kExtension[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

Result<HeadlessScript> HeadlessScript::Parse(std::string_view text)
{
    HeadlessScript script;
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    int lineNumber = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        const auto words = Words(line);
        if (words.empty()) {
            continue;
        }
        auto fail = [lineNumber](const std::string& why) {
            return Result<HeadlessScript>::Fail(fmt::format("line {0}: {1}", lineNumber, why));
        };
        ScriptCommand command;
        command.line = lineNumber;
        const std::string_view verb = words[0];
        if (verb == "step") {
            if (words.size() != 2) {
                return fail("step takes one frame count");
            }
            const auto frames = FrameCount(words[1]);
            if (!frames) {
                return fail(
                    fmt::format("{0} is not a frame count (0 to {1})", QuotedExcerpt(words[1]), kMaxFrames));
            }
            command.kind = ScriptCommand::Kind::Step;
            command.frames = *frames;
        } else if (verb == "tap") {
            if (words.size() != 3) {
                return fail("tap takes two coordinates");
            }
            const auto x = InvariantNumber::ParseDouble(words[1]);
            const auto y = InvariantNumber::ParseDouble(words[2]);
            if (!x || !y || !IsCoordinate(*x) || !IsCoordinate(*y)) {
                return fail(fmt::format("{0} is not a screen point (each coordinate {1} to {2})",
                                        QuotedExcerpt(fmt::format("{0} {1}", words[1], words[2])),
                                        -kMaxCoordinate, kMaxCoordinate));
            }
            command.kind = ScriptCommand::Kind::Tap;
            command.point = Vector2(static_cast<float>(*x), static_cast<float>(*y));
        } else if (verb == "tapworld") {
            if (words.size() != 4) {
                return fail("tapworld takes three coordinates");
            }
            double xyz[3] = {};
            for (int i = 0; i < 3; ++i) {
                const auto value = InvariantNumber::ParseDouble(words[static_cast<std::size_t>(i) + 1]);
                if (!value || !IsCoordinate(*value)) {
                    return fail(
                        fmt::format("{0} is not a world point (each coordinate {1} to {2})",
                                    QuotedExcerpt(fmt::format("{0} {1} {2}", words[1], words[2], words[3])),
                                    -kMaxCoordinate, kMaxCoordinate));
                }
                xyz[i] = *value;
            }
            command.kind = ScriptCommand::Kind::TapWorld;
            command.worldPoint =
                Vector3(static_cast<float>(xyz[0]), static_cast<float>(xyz[1]), static_cast<float>(xyz[2]));
        } else if (verb == "press" || verb == "trypress") {
            if (words.size() != 2) {
                return fail(fmt::format("{0} takes one widget name", verb));
            }
            if (!IsName(words[1])) {
                return fail(fmt::format("{0} is not a widget name", QuotedExcerpt(words[1])));
            }
            command.kind = verb == "press" ? ScriptCommand::Kind::Press : ScriptCommand::Kind::TryPress;
            command.widget = std::string(words[1]);
        } else if (verb == "wait") {
            if (words.size() != 2 && words.size() != 3) {
                return fail("wait takes a widget or object name and at most a frame count");
            }
            if (!IsName(words[1])) {
                return fail(fmt::format("{0} is not a widget or object name", QuotedExcerpt(words[1])));
            }
            command.kind = ScriptCommand::Kind::Wait;
            command.widget = std::string(words[1]);
            command.frames = ScriptCommand::kDefaultWaitFrames;
            if (words.size() == 3) {
                const auto frames = FrameCount(words[2]);
                if (!frames) {
                    return fail(fmt::format("{0} is not a frame count (0 to {1})", QuotedExcerpt(words[2]),
                                            kMaxFrames));
                }
                command.frames = *frames;
            }
        } else if (verb == "screenshot") {
            if (words.size() != 2) {
                return fail("screenshot takes one file name");
            }
            if (!IsName(words[1]) || !IsPngName(words[1])) {
                return fail(fmt::format("{0} is not the name of a .png file", QuotedExcerpt(words[1])));
            }
            command.kind = ScriptCommand::Kind::Screenshot;
            command.file = std::string(words[1]);
        } else if (verb == "terminal") {
            if (words.size() < 2) {
                return fail("terminal takes a command line");
            }
            std::string commandLine;
            for (std::size_t i = 1; i < words.size(); ++i) {
                commandLine += (i > 1 ? " " : "") + std::string(words[i]);
            }
            if (!IsName(commandLine)) {
                return fail(fmt::format("{0} is not a terminal command line", QuotedExcerpt(commandLine)));
            }
            command.kind = ScriptCommand::Kind::Terminal;
            command.widget = std::move(commandLine);
        } else if (verb == "back") {
            if (words.size() != 1) {
                return fail("back takes nothing");
            }
            command.kind = ScriptCommand::Kind::Back;
        } else if (verb == "quit") {
            if (words.size() != 1) {
                return fail("quit takes nothing");
            }
            command.kind = ScriptCommand::Kind::Quit;
        } else {
            return fail(fmt::format("unknown command {0}", QuotedExcerpt(verb)));
        }
        script._commands.push_back(std::move(command));
        if (end == text.size()) {
            break;
        }
    }
    return script;
}

Result<HeadlessScript> HeadlessScript::Load(const std::filesystem::path& path)
{
    using Loaded = Result<HeadlessScript>;
    // Non-blocking, so that a pipe without a writer cannot hold the start; only a regular file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return Loaded::Fail(
            fmt::format("the script {0} could not be opened: {1}", path.string(), std::strerror(errno)));
    }
    struct stat info
    {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Loaded::Fail(
            fmt::format("the script {0} is not a regular file (a pipe, a device or a folder cannot be "
                        "read as a script)",
                        path.string()));
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return Loaded::Fail(
                fmt::format("the script {0} could not be read: {1}", path.string(), std::strerror(error)));
        }
        if (got == 0) {
            break;
        }
        if (text.size() + static_cast<std::size_t>(got) > kMaxScriptBytes) {
            ::close(fd);
            return Loaded::Fail(
                fmt::format("the script {0} is larger than {1} bytes", path.string(), kMaxScriptBytes));
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    auto parsed = Parse(text);
    if (!parsed) {
        return Loaded::Fail(fmt::format("{0}: {1}", path.string(), parsed.ErrorMessage()));
    }
    return parsed;
}

} // namespace Engine
