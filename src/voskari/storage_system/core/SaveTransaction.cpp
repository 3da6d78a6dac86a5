/*
 * Replaces several files of one folder as a unit, using staged copies and a record that lists
 * their names. The staged files must be in place before Commit, which writes the record, renames
 * each staged file over its target and removes the record. The record is the turning point: if the
 * process stops while it exists, Recover finishes the renames, and without it Recover drops the
 * staged files. Folder syncs between the steps keep their order on the device.
 */
#include "voskari/storage_system/core/SaveTransaction.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/DamagedCopies.h"
#include "voskari/storage_system/core/FileHandler.h"
#include "voskari/storage_system/core/FileReplacement.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace Voskari::StorageSystem::Core {

namespace {

std::filesystem::path RecordPath(const std::filesystem::path& folder)
{
    return folder / std::string(SaveTransaction::RECORD_NAME);
}

// Makes the folder's entries (renames, new and removed files) durable.
void SyncFolder(const std::filesystem::path& folder)
{
    // Best effort: a folder that cannot be opened or flushed is passed over without an error.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool Exists(const std::filesystem::path& path)
{
    // The error code form does not throw for a file system error; a path that cannot be examined
    // counts as missing.
    std::error_code error;
    return std::filesystem::exists(path, error);
}

void Remove(const std::filesystem::path& path)
{
    // A missing file is no error here, which lets callers remove paths that may already be gone.
    std::error_code error;
    std::filesystem::remove(path, error);
}

// The names a record holds; nothing when it is not a record.
std::optional<std::vector<std::string>> ReadRecord(const std::filesystem::path& path)
{
    const std::optional<Engine::Bytes> bytes = FileHandler::ReadAllBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    Engine::Result<Engine::Json::Value> parsed =
        Engine::Json::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!parsed || !parsed->is_object()) {
        return std::nullopt;
    }
    const auto files = parsed->find("files");
    if (files == parsed->end() || !files->is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const Engine::Json::Value& name : *files) {
        // One entry of the wrong type rejects the whole record, so a damaged list is never carried
        // out in part.
        if (!name.is_string()) {
            return std::nullopt;
        }
        names.push_back(name.get<std::string>());
    }
    return names;
}

} // namespace

// Keeps a name read from a record inside its folder: "../a" or "/a" joined to the folder would
// lead elsewhere. A zero character is refused because c_str() would end the path there.
bool SaveTransaction::IsPlainName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::filesystem::path SaveTransaction::StagedPath(const std::filesystem::path& folder, std::string_view name)
{
    return folder / (std::string(name) + std::string(STAGED_SUFFIX));
}

void SaveTransaction::Discard(const std::filesystem::path& folder, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        Remove(StagedPath(folder, name));
    }
}

// Names must be plain file names, since Recover ignores others. When the record cannot be written,
// failed is replaced by all names; later, names whose rename failed are appended, and the other
// files stay replaced.
Engine::Status SaveTransaction::Commit(const std::filesystem::path& folder,
                                       const std::vector<std::string>& names,
                                       std::vector<std::string>& failed)
{
    Engine::Json::Value record = Engine::Json::Value::object();
    record["files"] = Engine::Json::Value::array();
    for (const std::string& name : names) {
        record["files"].push_back(name);
    }
    const std::string text = Engine::Json::Dump(record);
    Engine::Status recorded = FileReplacement::Write(RecordPath(folder), Engine::AsBytes(text));
    if (!recorded) {
        // Nothing has been renamed yet, so dropping the staged files leaves the old set whole.
        Discard(folder, names);
        failed = names;
        return recorded;
    }
    // The record must be durable before the first rename, or a power loss could leave some files
    // new with nothing to say that the rest should follow.
    SyncFolder(folder);
    std::string failures;
    for (const std::string& name : names) {
        const std::filesystem::path staged = StagedPath(folder, name);
        if (std::rename(staged.c_str(), (folder / name).c_str()) != 0) {
            failures += fmt::format("{0}{1}: {2}", failures.empty() ? "" : "; ", (folder / name).string(),
                                    std::strerror(errno));
            failed.push_back(name);
            // With its staged file gone, Recover cannot put this one in place later, after the
            // caller was told it failed.
            Remove(staged);
        }
    }
    // The renames must be durable before the record goes; otherwise a power loss could keep the
    // removal but lose a rename, and Recover would then drop that staged file.
    SyncFolder(folder);
    Remove(RecordPath(folder));
    // Makes the removal last, so an old record does not come back and apply to files staged for a
    // later save.
    SyncFolder(folder);
    if (!failures.empty()) {
        return Engine::Status::Fail(fmt::format("Could not replace {0}", failures));
    }
    return Engine::Status::Success();
}

// Must run while no save is being staged in the folder, because it removes every staged file that
// no record covers. Example: a record names a and b, and the process stopped after renaming a. The
// staged a is missing and is skipped, b is renamed, and then the record is removed.
void SaveTransaction::Recover(const std::filesystem::path& folder)
{
    const std::filesystem::path recordPath = RecordPath(folder);
    if (Exists(recordPath)) {
        const std::optional<std::vector<std::string>> names = ReadRecord(recordPath);
        if (!names) {
            // Without readable names it is unknown which files belong together, so none are
            // renamed; the scan below then drops the staged files.
            const Engine::Result<std::filesystem::path> kept = Engine::DamagedCopies::KeepAside(recordPath);
            Engine::Log::WarningF(
                "The save record {0} is damaged; {1}, and the files it may name stay as they were",
                recordPath.string(),
                kept ? fmt::format("it is kept as {0}", kept->string())
                     : fmt::format("it is removed ({0})", kept.ErrorMessage()));
            // Does nothing if the record was already moved away; either way the next start does
            // not meet it again.
            Remove(recordPath);
        } else {
            std::string finished;
            for (const std::string& name : *names) {
                if (!IsPlainName(name)) {
                    Engine::Log::WarningF(
                        "The save record {0} names \"{1}\", which is no file of its folder; it "
                        "is ignored",
                        recordPath.string(), name);
                    continue;
                }
                const std::filesystem::path staged = StagedPath(folder, name);
                if (!Exists(staged)) {
                    continue; // put in place before the process stopped
                }
                // After a failed rename the old file stays, and the scan below removes the staged
                // one.
                if (std::rename(staged.c_str(), (folder / name).c_str()) != 0) {
                    Engine::Log::ErrorF("Could not finish the interrupted save of {0}: {1}",
                                        (folder / name).string(), std::strerror(errno));
                    continue;
                }
                finished += (finished.empty() ? "" : ", ") + name;
            }
            // Same order as in Commit: the renames are made durable before the record is removed.
            SyncFolder(folder);
            Remove(recordPath);
            Engine::Log::InfoF("An interrupted save was finished ({0})",
                               finished.empty() ? "nothing left to do" : finished);
        }
    }
    std::error_code error;
    std::vector<std::filesystem::path> staged;
    // A missing or unreadable folder sets error and ends the loop at once, without throwing.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // The size test passes over a file named just like the suffix, which would leave an empty
        // name once the suffix is cut off.
        if (name.size() > STAGED_SUFFIX.size() && name.ends_with(STAGED_SUFFIX)) {
            staged.push_back(entry->path());
        } else if (name.ends_with(std::string(STAGED_SUFFIX) + ".tmp") ||
                   name == std::string(RECORD_NAME) + ".tmp") {
            Remove(entry->path()); // a staged file or a record cut short while it was written
        }
    }
    std::string dropped;
    for (const std::filesystem::path& path : staged) {
        Remove(path);
        const std::string name = path.filename().string();
        dropped += (dropped.empty() ? "" : ", ") + name.substr(0, name.size() - STAGED_SUFFIX.size());
    }
    // The sync and the message are needed only when something was dropped, so a normal start stays
    // quiet.
    if (!dropped.empty()) {
        SyncFolder(folder);
        Engine::Log::InfoF("A save that had not been finished was dropped ({0}); the files before it stand",
                           dropped);
    }
}

} // namespace Voskari::StorageSystem::Core
