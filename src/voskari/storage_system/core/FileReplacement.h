// FileReplacement: writing a file so that a kill or a failure in the middle never leaves a part of it.
//
// The bytes go to a temporary file beside the target (the target's name with ".tmp"), which is flushed to
// the device and then renamed over the target: a reader sees the old file or the new one, never a mix,
// and a write that fails leaves the old file as it was. A temporary file left by a killed process is
// simply overwritten by the next write. Callers must not write one target from two threads at once.
//
// KeepAside moves a file that could not be read to the target's name with ".damaged" (replacing an
// earlier copy), so that starting fresh never destroys what was there.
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
    static std::filesystem::path DamagedPath(const std::filesystem::path& target);

    // Moves the file to its ".damaged" name; the path of the copy.
    static Engine::Result<std::filesystem::path> KeepAside(const std::filesystem::path& file);
};

} // namespace Voskari::StorageSystem::Core
