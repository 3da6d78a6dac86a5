/*
 * Puts bytes into a file by staging them under a second name and renaming that over the target.
 * Write runs Stage and hands the path it returns to Commit. A step that fails once the staged file
 * is open removes that file and returns a message with the system's error text.
 */
#include "voskari/storage_system/core/FileReplacement.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <system_error>
#include <unistd.h>

namespace Voskari::StorageSystem::Core {

namespace {

std::string Describe(const char* what, const std::filesystem::path& path, int error)
{
    return fmt::format("Could not {0} {1}: {2}", what, path.string(), std::strerror(error));
}

} // namespace

std::filesystem::path FileReplacement::StagedPath(const std::filesystem::path& target)
{
    std::filesystem::path staged = target;
    // Appending keeps the file in the target's folder: save.json becomes save.json.tmp, where the
    // path's slash operator would name a child of save.json.
    staged += ".tmp";
    return staged;
}

Engine::Result<std::filesystem::path> FileReplacement::Stage(const std::filesystem::path& target,
                                                             Engine::ByteSpan bytes)
{
    using PathResult = Engine::Result<std::filesystem::path>;
    const std::filesystem::path staged = StagedPath(target);
    const int fd = ::open(staged.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return PathResult::Fail(Describe("create", staged, errno));
    }
    std::size_t written = 0;
    // write may take fewer bytes than asked: if it takes 4096 of 10000, the next call starts at
    // byte 4096. Empty input skips the loop and gives an empty file.
    while (written < bytes.size()) {
        const ssize_t step = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (step < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Kept first, because close and unlink may overwrite errno.
            const int error = errno;
            ::close(fd);
            ::unlink(staged.c_str());
            return PathResult::Fail(Describe("write", staged, error));
        }
        written += static_cast<std::size_t>(step);
    }
    // Must come before the rename, or a power loss could leave the target's name on data that
    // never reached the device.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(staged.c_str());
        return PathResult::Fail(Describe("flush", staged, error));
    }
    // Not closed again on failure, since the number may by then belong to another open file.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(staged.c_str());
        return PathResult::Fail(Describe("close", staged, error));
    }
    return staged;
}

Engine::Status FileReplacement::Commit(const std::filesystem::path& staged,
                                       const std::filesystem::path& target)
{
    if (std::rename(staged.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(staged.c_str());
        return Engine::Status::Fail(Describe("replace", target, error));
    }
    return Engine::Status::Success();
}

Engine::Status FileReplacement::Write(const std::filesystem::path& target, Engine::ByteSpan bytes)
{
    Engine::Result<std::filesystem::path> staged = Stage(target, bytes);
    if (!staged) {
        return Engine::Status::Fail(staged.ErrorMessage());
    }
    return Commit(*staged, target);
}

} // namespace Voskari::StorageSystem::Core
