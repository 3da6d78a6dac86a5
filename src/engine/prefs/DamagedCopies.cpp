#include "engine/prefs/DamagedCopies.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace Engine {

namespace {

constexpr std::string_view Suffix = ".damaged";
// Numbers tried past the highest one found before giving up (only reached when something else keeps
// making copies under the same names at the same time).
constexpr unsigned long Attempts = 64;
// Higher numbers are not taken for copies (so the next number cannot overflow).
constexpr unsigned long HighestNumber = 999'999'999;

// The number of a copy's file name, or nothing when the name is no numbered copy of `stem`.
std::optional<unsigned long> NumberOf(std::string_view name, std::string_view stem)
{
    if (name.size() <= stem.size() + 1 + Suffix.size() || !name.starts_with(stem) ||
        name[stem.size()] != '.' || !name.ends_with(Suffix)) {
        return std::nullopt;
    }
    const std::string_view digits =
        name.substr(stem.size() + 1, name.size() - stem.size() - 1 - Suffix.size());
    unsigned long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number > HighestNumber) {
        return std::nullopt;
    }
    return number;
}

std::vector<std::pair<unsigned long, std::filesystem::path>> NumberedCopies(const std::filesystem::path& file)
{
    std::vector<std::pair<unsigned long, std::filesystem::path>> copies;
    const std::string stem = file.filename().string();
    std::error_code error;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (const auto number = NumberOf(it->path().filename().string(), stem)) {
            copies.emplace_back(*number, it->path());
        }
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

// Renames without replacing an existing target; errno EEXIST when the target is taken.
bool MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without the no-replace rename: a hard link refuses an existing name as well.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    ::unlink(from.c_str());
    return true;
}

} // namespace

std::filesystem::path DamagedCopies::CopyPath(const std::filesystem::path& file, unsigned long number)
{
    std::filesystem::path copy = file;
    copy += "." + std::to_string(number) + std::string(Suffix);
    return copy;
}

std::vector<std::filesystem::path> DamagedCopies::CopiesOf(const std::filesystem::path& file)
{
    std::vector<std::filesystem::path> paths;
    for (auto& [number, path] : NumberedCopies(file)) {
        paths.push_back(std::move(path));
    }
    return paths;
}

Result<std::filesystem::path> DamagedCopies::KeepAside(const std::filesystem::path& file)
{
    const auto existing = NumberedCopies(file);
    const unsigned long first = existing.empty() ? 1 : existing.back().first + 1;
    int error = 0;
    for (unsigned long number = first; number < first + Attempts; ++number) {
        const std::filesystem::path copy = CopyPath(file, number);
        if (MoveWithoutReplacing(file, copy)) {
            const auto copies = NumberedCopies(file);
            for (std::size_t i = 0; i + Kept < copies.size(); ++i) {
                std::error_code ignored;
                std::filesystem::remove(copies[i].second, ignored);
            }
            return copy;
        }
        error = errno;
        if (error != EEXIST) {
            break;
        }
    }
    return Result<std::filesystem::path>::Fail("could not move " + file.string() +
                                               " aside: " + std::strerror(error));
}

} // namespace Engine
