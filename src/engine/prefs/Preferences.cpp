/*
 * Holds integer and text settings in memory and stores them as one JSON object. Open fills
 * _entries and remembers _path, the getters and setters touch memory only, and changes reach the
 * disk when Save runs. The instance methods hold _mutex for their whole run, so a slow Open or
 * Save makes the others wait. An empty _path means that no file is attached.
 */
#include "engine/prefs/Preferences.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/DamagedCopies.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <system_error>
#include <unistd.h>

namespace Engine {

namespace {

Result<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Result<std::string>::Fail("cannot open " + path.string() + ": " + std::strerror(errno));
    std::string content;
    char buffer[8192];
    for (;;) {
        // A read may return less than the buffer holds; only 0 marks the end of the file.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Taken before close, which may change errno.
            const std::string reason = std::strerror(errno);
            ::close(fd);
            return Result<std::string>::Fail("cannot read " + path.string() + ": " + reason);
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

// Writes the bytes to a fresh file and flushes them to the disk before it is renamed into place.
Status WriteDurably(const std::filesystem::path& path, const std::string& text)
{
    // Truncating clears whatever an interrupted earlier save left under this name.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Status::Fail("cannot create " + path.string() + ": " + std::strerror(errno));
    std::size_t done = 0;
    while (done < text.size()) {
        // A write may take fewer bytes than offered. If 4096 of 10000 are taken, the next round
        // offers the remaining 5904 from offset 4096.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const std::string reason = std::strerror(errno);
            ::close(fd);
            return Status::Fail("cannot write " + path.string() + ": " + reason);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        return Status::Fail("cannot flush " + path.string() + ": " + std::strerror(errno));
    }
    return Status::Success();
}

// Adds to the full name instead of replacing the extension: "a.json" becomes "a.json.tmp" in the
// same folder, which lets Save rename it without crossing file systems.
std::filesystem::path Beside(const std::filesystem::path& path, const char* suffix)
{
    std::filesystem::path other = path;
    other += suffix;
    return other;
}

} // namespace

Status Preferences::Open(const std::filesystem::path& path)
{
    std::lock_guard lock(_mutex);
    // Cleared before anything can fail, so a failed Open leaves no entries and no path, and a
    // later Save cannot overwrite the file that was not read.
    _entries.clear();
    _path.clear();

    std::error_code error;
    // A missing file is a normal first start: the path is taken and Save creates the file later.
    // The error code tells a failed lookup from plain absence.
    if (!std::filesystem::exists(path, error)) {
        if (error)
            return Status::Fail("cannot look for preferences " + path.string() + ": " + error.message());
        _path = path;
        return Status::Success();
    }
    if (!std::filesystem::is_regular_file(path, error)) {
        return Status::Fail("cannot read preferences: " + path.string() + " is not a file");
    }
    Result<std::string> text = ReadWholeFile(path);
    if (!text)
        return Status::Fail("cannot read preferences: " + text.ErrorMessage());

    Result<Json::Value> parsed = Json::Parse(*text);
    // Valid JSON that is not an object, such as [1, 2], counts as damage too, since it has no keys
    // to load.
    if (!parsed || !parsed->is_object()) {
        const std::string reason = parsed ? std::string("not an object") : parsed.ErrorMessage();
        Result<std::filesystem::path> copy = DamagedCopies::KeepAside(path);
        if (!copy) {
            // Without a copy the file is not taken, so no save can replace what it holds.
            return Status::Fail("preferences " + path.string() + " are damaged (" + reason + ") and " +
                                copy.ErrorMessage());
        }
        // The damaged file has been moved away by now, so the next Save writes under a free name.
        _path = path;
        Log::WarningF("Preferences file {} is damaged ({}); starting with empty preferences, the file is "
                      "kept as {}",
                      path.string(), reason, copy->string());
        return Status::Success();
    }
    _path = path;

    int dropped = 0;
    for (const auto& [key, value] : parsed->items()) {
        int number = 0;
        if (value.is_string()) {
            _entries.insert_or_assign(key, value.get<std::string>());
        } else if (Json::FromValue(value, number)) {
            _entries.insert_or_assign(key, number);
        } else {
            // A dropped entry stays in the file only until the next Save, which writes nothing but
            // _entries.
            ++dropped;
        }
    }
    if (dropped > 0) {
        Log::WarningF("Preferences file {}: {} entries were neither an integer nor a text and were dropped",
                      path.string(), dropped);
    }
    return Status::Success();
}

// Unsaved changes are lost, as nothing is written here. The setters still work afterwards, but in
// memory only, until Open attaches a file again.
void Preferences::Close()
{
    std::lock_guard lock(_mutex);
    _entries.clear();
    _path.clear();
}

std::filesystem::path Preferences::FilePath() const
{
    std::lock_guard lock(_mutex);
    return _path;
}

bool Preferences::HasKey(std::string_view key) const
{
    std::lock_guard lock(_mutex);
    // True for either kind of value, so GetInt can still return its default for a key that exists.
    return _entries.find(key) != _entries.end();
}

int Preferences::GetInt(std::string_view key, int defaultValue) const
{
    std::lock_guard lock(_mutex);
    const auto found = _entries.find(key);
    if (found == _entries.end())
        return defaultValue;
    // Values are not converted: after SetString("n", "5"), GetInt("n", 1) returns 1.
    const int* value = std::get_if<int>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

void Preferences::SetInt(std::string_view key, int value)
{
    std::lock_guard lock(_mutex);
    // Replaces the old value even when it was a text, so a key has one kind at a time.
    _entries.insert_or_assign(std::string(key), value);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const
{
    std::lock_guard lock(_mutex);
    const auto found = _entries.find(key);
    if (found == _entries.end())
        return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&found->second);
    // Returned as a copy, so the caller's text stays valid when another thread changes or deletes
    // the key after the lock is released.
    return value != nullptr ? *value : std::string(defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    std::lock_guard lock(_mutex);
    _entries.insert_or_assign(std::string(key), std::string(value));
}

void Preferences::DeleteKey(std::string_view key)
{
    std::lock_guard lock(_mutex);
    const auto found = _entries.find(key);
    // Deleting an absent key does nothing.
    if (found != _entries.end())
        _entries.erase(found);
}

void Preferences::DeleteAll()
{
    std::lock_guard lock(_mutex);
    // The path stays, so the next Save writes an empty object over the old contents.
    _entries.clear();
}

// Writes all entries to a temporary file beside the target, then renames it into place. Until the
// rename succeeds the old file is untouched, and the entries stay in memory, so a failed Save can
// be tried again. Holding the lock throughout keeps two saves of this object from sharing the
// temporary file.
Status Preferences::Save()
{
    std::lock_guard lock(_mutex);
    // With no file attached, saving counts as a success, so callers need no special case.
    if (_path.empty())
        return Status::Success();

    Json::Value object = Json::Value::object();
    for (const auto& [key, entry] : _entries) {
        if (const int* number = std::get_if<int>(&entry))
            object[key] = *number;
        else
            object[key] = std::get<std::string>(entry);
    }
    const std::string text = Json::Dump(object);

    std::error_code error;
    // A bare file name has no folder to create.
    if (_path.has_parent_path()) {
        std::filesystem::create_directories(_path.parent_path(), error);
        if (error)
            return Status::Fail("cannot create the folder of " + _path.string() + ": " + error.message());
    }
    const std::filesystem::path temporary = Beside(_path, ".tmp");
    if (Status written = WriteDurably(temporary, text); !written) {
        // Removes the partly written file; the status returned is the one from the write.
        std::filesystem::remove(temporary, error);
        return written;
    }
    // The rename replaces the old file in one step, so anyone opening the path finds either the
    // old contents or the new ones, never a mixture.
    std::filesystem::rename(temporary, _path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return Status::Fail("cannot replace " + _path.string() + ": " + error.message());
    }
    return Status::Success();
}

Preferences& Preferences::Shared()
{
    // Created on first use with no path, so it lives in memory only until Open is called on it.
    static Preferences shared;
    return shared;
}

} // namespace Engine
