// FileReplacement: writing a file so that a kill or a failure in the middle never leaves a part of it.
//
// The bytes go to a temporary file beside the target (the target's name with ".tmp"), which is flushed to
// the device and then renamed over the target: a reader sees the old file or the new one, never a mix,
// and a write that fails leaves the old file as it was. A temporary file left by a killed process is
// simply overwritten by the next write. Callers must not write one target from two threads at once.
// (A file that could not be read is moved aside with Engine::DamagedCopies before it is started afresh.)
#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"

#include <filesystem>

namespace Voskari::StorageSystem::Core {

class FileReplacement
{
public:
    // Stage and Commit in one.
    static Engine::Status Write(const std::filesystem::path& target, Engine::ByteSpan bytes);

    // The first half of Write: the temporary file, written and flushed; its path.
    static Engine::Result<std::filesystem::path> Stage(const std::filesystem::path& target,
                                                       Engine::ByteSpan bytes);
    // The second half: renames a staged file over the target (removing the staged file on failure).
    static Engine::Status Commit(const std::filesystem::path& staged, const std::filesystem::path& target);

    static std::filesystem::path StagedPath(const std::filesystem::path& target);
};

} // namespace Voskari::StorageSystem::Core
