// SaveTransaction: several model files replaced all or nothing, whatever instant the process dies at.
//
// Committing a group of files that are already staged ("<name>.pending", each written whole and flushed
// beside its target, see FileReplacement):
//   1. the record "SaveTransaction.json" (a JSON object {"files":[names]}) is written whole and flushed;
//      from this instant the group counts as saved;
//   2. each staged file is renamed over its target, in record order;
//   3. the record is removed.
// The folder is flushed after the record appears, after the renames and after the record goes, so the
// order of these steps is also the order the device keeps them in.
//
// Recover runs when the storage starts, before any model is read: with a record, every staged file it
// names that is still there is renamed over its target (the group is finished), then the record goes;
// without one, staged files are what a group that never got its record left behind, and are removed (the
// group never happened, the old files stand). A record that cannot be read is moved aside as a damaged
// copy, with a warning, and counts as absent. Names in a record must be plain file names of the folder
// (no separator, no "." or ".."); any other name is ignored with a warning, so a record can never move a
// file outside the folder. Main thread.
#pragma once

#include "engine/base/Result.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Voskari::StorageSystem::Core {

class SaveTransaction
{
public:
    static constexpr std::string_view RECORD_NAME = "SaveTransaction.json";
    static constexpr std::string_view STAGED_SUFFIX = ".pending";

    // Where the file `name` of `folder` is staged.
    static std::filesystem::path StagedPath(const std::filesystem::path& folder, std::string_view name);

    // Renames the staged files of `names` over their targets as one group (steps 1 to 3). A failure
    // before the record is in place removes the staged files and leaves every target as it was, and
    // `failed` gets every name. A rename that fails afterwards (the target cannot be replaced: no kill,
    // an error that a retry meets again) leaves that target as it was and puts its name into `failed`;
    // the other files stay replaced, and the record goes once every rename has been tried.
    static Engine::Status Commit(const std::filesystem::path& folder, const std::vector<std::string>& names,
                                 std::vector<std::string>& failed);

    // Removes what was staged for `names` (a group given up before its commit).
    static void Discard(const std::filesystem::path& folder, const std::vector<std::string>& names);

    // Finishes or undoes a group that a killed process left (see above).
    static void Recover(const std::filesystem::path& folder);

    static bool IsPlainName(std::string_view name);
};

} // namespace Voskari::StorageSystem::Core
