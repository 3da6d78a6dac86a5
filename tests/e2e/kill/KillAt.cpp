// A library preloaded into the game by the kill test. It counts the renames and writes that the main
// thread makes and kills the process with SIGKILL right after the chosen one has returned, as a phone
// that cuts the power would: nothing is flushed, no handler runs.
//
//   MORVESSA_KILL_AFTER="rename N" | "write N"   the call to die after, counted from 1 (unset: none)
//   MORVESSA_KILL_COUNTS=FILE                    at a normal exit, "renames R writes W" goes to FILE
//
// Only the main thread counts, so the count of a headless run with a fixed seed and script is the same
// from run to run (workers write beside it in their own time).
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

enum class Kind
{
    None,
    Rename,
    Write
};

struct Target
{
    Kind kind = Kind::None;
    long after = 0;
};

std::atomic<long> renames{0};
std::atomic<long> writes{0};

Target ReadTarget()
{
    Target target;
    const char* text = std::getenv("MORVESSA_KILL_AFTER");
    if (text == nullptr) {
        return target;
    }
    char word[16] = {};
    long n = 0;
    if (std::sscanf(text, "%15s %ld", word, &n) == 2 && n > 0) {
        target.kind = std::strcmp(word, "rename") == 0  ? Kind::Rename
                      : std::strcmp(word, "write") == 0 ? Kind::Write
                                                        : Kind::None;
        target.after = n;
    }
    return target;
}

const Target& TheTarget()
{
    static const Target target = ReadTarget();
    return target;
}

bool OnMainThread()
{
    return static_cast<pid_t>(::syscall(SYS_gettid)) == ::getpid();
}

void Count(Kind kind, std::atomic<long>& counter)
{
    if (!OnMainThread()) {
        return;
    }
    const long n = ++counter;
    const Target& target = TheTarget();
    if (target.kind == kind && target.after == n) {
        ::kill(::getpid(), SIGKILL);
    }
}

template <class F>
F Next(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

__attribute__((destructor)) void WriteCounts()
{
    const char* path = std::getenv("MORVESSA_KILL_COUNTS");
    if (path == nullptr) {
        return;
    }
    char line[96];
    const int length =
        std::snprintf(line, sizeof line, "renames %ld writes %ld\n", renames.load(), writes.load());
    static auto realWrite = Next<ssize_t (*)(int, const void*, size_t)>("write");
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0 && length > 0) {
        realWrite(fd, line, static_cast<size_t>(length));
        ::close(fd);
    }
}

} // namespace

extern "C" int rename(const char* from, const char* to)
{
    static auto real = Next<int (*)(const char*, const char*)>("rename");
    const int result = real(from, to);
    Count(Kind::Rename, renames);
    return result;
}

extern "C" ssize_t write(int fd, const void* data, size_t size)
{
    static auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
    const ssize_t result = real(fd, data, size);
    Count(Kind::Write, writes);
    return result;
}
