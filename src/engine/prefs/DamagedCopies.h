// DamagedCopies: where a file that could not be read goes, so that starting fresh never destroys it.
//
// KeepAside moves the file beside itself under a numbered name, "<name>.<n>.damaged" ("A.bin.1.damaged",
// "preferences.json.2.damaged"), n one more than the highest number already there. A copy is never
// replaced: the move refuses a name that exists and takes the next number instead, so a second damaged
// copy of one file (a save written under a mistyped key, say) cannot push out the first. Only the newest
// `Kept` numbered copies of a file stay; older ones are deleted once the new copy is in place. A copy
// under the single name "<name>.damaged", which earlier versions made, is left alone.
//
// Callers log the returned path, so the player can find the copy. Safe from any thread for different
// files; two threads must not move aside the same file at once.
#pragma once

#include "engine/base/Result.h"

#include <filesystem>
#include <vector>

namespace Engine {

class DamagedCopies
{
public:
    // How many numbered copies of one file are kept.
    static constexpr std::size_t Kept = 5;

    // Moves the file to its next numbered copy; the copy's path. Fails (and leaves the file where it
    // was) when the file cannot be moved.
    static Result<std::filesystem::path> KeepAside(const std::filesystem::path& file);

    // "<file>.<number>.damaged".
    static std::filesystem::path CopyPath(const std::filesystem::path& file, unsigned long number);
    // The numbered copies of a file that exist, oldest (lowest number) first.
    static std::vector<std::filesystem::path> CopiesOf(const std::filesystem::path& file);
};

} // namespace Engine
