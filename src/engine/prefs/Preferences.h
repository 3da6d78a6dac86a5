// Preferences: one small key-value file of integers and texts, for settings and flags that are not part
// of a saved model.
//
// Rules:
//   - A key holds either an integer or a text. Setting one kind replaces the other; reading a key as the
//     other kind gives the default. A key is any text, compared exactly.
//   - Changes stay in memory until Save(). Save writes the whole file to a temporary file beside it and
//     renames it over the old one, so a crash leaves either the old or the new file, never half of one.
//   - Open(path) replaces the contents with the file's. A missing file starts empty. A damaged file (not
//     JSON, not an object) starts empty with a warning naming where it went: it is moved beside itself to
//     a numbered copy that no later copy replaces (DamagedCopies). When it cannot be moved, Open fails and
//     takes no file. An entry of another kind (a fraction, an integer outside 32 bits, a list) is dropped
//     with a warning and the rest is kept.
//   - Without a file (before Open), Save keeps everything in memory and succeeds.
//   - The file is a JSON object with the keys in sorted order: {"IsFirstPlay":1,"Language":"English"}.
//   - All operations are safe from any thread.
//
// `Shared()` is the process's preferences: in memory until the app opens FileName in the data folder.
#pragma once

#include "engine/base/Result.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class Preferences
{
public:
    static constexpr const char* FileName = "preferences.json";

    Preferences() = default;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Loads the file. Fails only when an existing file cannot be read at all, or is damaged and cannot be
    // moved aside: the contents are then empty and no file is taken, so a later Save cannot overwrite
    // what is there.
    Status Open(const std::filesystem::path& path);
    // Forgets the file and every value (the state of a new, in-memory object).
    void Close();
    // The file in use; empty before Open.
    std::filesystem::path FilePath() const;

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file (when one is open); the folder is created when missing.
    Status Save();

    static Preferences& Shared();

private:
    using Entry = std::variant<int, std::string>;

    mutable std::mutex _mutex;
    std::filesystem::path _path;
    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace Engine
