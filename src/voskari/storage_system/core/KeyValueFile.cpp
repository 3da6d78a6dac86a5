/*
 * Turns the four typed tables into lines of text and back. Parse cuts the text into lines and
 * walks them in pairs, with the last marker pair deciding which table takes the entries after it;
 * Format writes the same layout through one shared helper. Both directions take the type names
 * from TypeName, so they cannot drift apart. Format checks nothing, so keys and text values must
 * have passed IsStorableKey and IsStorableText before they reach it.
 */
#include "voskari/storage_system/core/KeyValueFile.h"

#include "engine/text/InvariantNumber.h"

#include <fmt/format.h>
#include <limits>
#include <optional>
#include <vector>

namespace Voskari::StorageSystem::Core {

using Abstraction::EDatabaseType;

namespace {

constexpr std::string_view StringTypeName = "System.String";
constexpr std::string_view IntTypeName = "System.Int32";
constexpr std::string_view FloatTypeName = "System.Single";
constexpr std::string_view BoolTypeName = "System.Boolean";

// Splits at "\n", "\r\n" and "\r"; a terminator at the very end adds no empty line.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    // The views point into text, which must outlive them.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        // Counts "\r\n" as one terminator: in "a\r\nb" the cut is at 1, start moves to 2, then
        // past the "\n" to 3, giving "a" and "b". Without this an empty line would appear between
        // them and shift all later pairs.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
    return lines;
}

// Folds ASCII letters only, independent of the locale. Lengths must match, so "TRUE" equals "True"
// but "True " with a trailing space does not.
bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::optional<std::int32_t> ParseInt(std::string_view text)
{
    const std::optional<std::int64_t> value = Engine::InvariantNumber::ParseInt64(text);
    // Parsed as 64 bits so that an out-of-range number is refused instead of wrapped: 2147483648
    // gives nothing, 2147483647 is kept.
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

std::optional<bool> ParseFlag(std::string_view text)
{
    if (EqualsIgnoreCase(text, "True")) {
        return true;
    }
    if (EqualsIgnoreCase(text, "False")) {
        return false;
    }
    return std::nullopt;
}

// False means only that the key was already there. A value that did not parse reports true and
// adds nothing, so the caller skips the entry without failing the parse.
template <class T>
bool Insert(StorageDatabaseItem<T>& table, std::string_view key, std::optional<T> value)
{
    if (!value) {
        return true;
    }
    return table.emplace(std::string(key), std::move(*value)).second;
}

void AppendLine(std::string& out, std::string_view line)
{
    out.append(line);
    out.push_back('\n');
}

// The header pair is written even for an empty table. Each entry must add exactly two lines, or
// the reader would take later values for keys.
template <class T, class ToText>
void AppendTable(std::string& out, EDatabaseType type, const StorageDatabaseItem<T>& table, ToText toText)
{
    AppendLine(out, KeyValueFile::TYPE_INDICATOR_KEY);
    AppendLine(out, KeyValueFile::TypeName(type));
    for (const auto& [key, value] : table) {
        AppendLine(out, key);
        AppendLine(out, toText(value));
    }
}

} // namespace

std::string_view KeyValueFile::TypeName(EDatabaseType type)
{
    switch (type) {
    case EDatabaseType::String:
        return StringTypeName;
    case EDatabaseType::Int:
        return IntTypeName;
    case EDatabaseType::Float:
        return FloatTypeName;
    case EDatabaseType::Bool:
        return BoolTypeName;
    case EDatabaseType::None:
        break;
    }
    return {};
}

EDatabaseType KeyValueFile::TypeFromName(std::string_view name)
{
    // None is left out of the list, so an empty name is never matched against its empty type name.
    for (EDatabaseType type :
         {EDatabaseType::String, EDatabaseType::Int, EDatabaseType::Float, EDatabaseType::Bool}) {
        if (name == TypeName(type)) {
            return type;
        }
    }
    return EDatabaseType::None;
}

bool KeyValueFile::IsStorableText(std::string_view text)
{
    return text.find_first_of("\r\n") == std::string_view::npos;
}

bool KeyValueFile::IsStorableKey(std::string_view key)
{
    // A key equal to the marker would be read back as the start of a table. Text values need no
    // such check, because Parse looks for the marker only in the first line of a pair.
    return !key.empty() && key != TYPE_INDICATOR_KEY && IsStorableText(key);
}

Engine::Result<DatabaseTables> KeyValueFile::Parse(std::string_view text)
{
    const std::vector<std::string_view> lines = SplitLines(text);
    DatabaseTables tables;
    EDatabaseType current = EDatabaseType::None;
    // Steps by whole pairs, skipped ones included, so a bad entry does not shift those after it.
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        const std::string_view first = lines[i];
        const bool hasSecond = i + 1 < lines.size();
        const std::string_view second = hasSecond ? lines[i + 1] : std::string_view{};
        if (first == TYPE_INDICATOR_KEY) {
            // An unknown type name gives None, which drops the entries that follow until the next
            // known marker.
            current = hasSecond ? TypeFromName(second) : EDatabaseType::None;
            continue;
        }
        // An empty value is still a value: "k\n\n" gives the lines "k" and "" and is stored, while
        // "k\n" has no second line and is skipped.
        if (current == EDatabaseType::None || first.empty() || !hasSecond) {
            continue;
        }
        bool fresh = true;
        switch (current) {
        case EDatabaseType::String:
            fresh = Insert(tables.text, first, std::optional<std::string>(second));
            break;
        case EDatabaseType::Int:
            fresh = Insert(tables.integer, first, ParseInt(second));
            break;
        case EDatabaseType::Float:
            fresh = Insert(tables.real, first, Engine::InvariantNumber::ParseFloat(second));
            break;
        case EDatabaseType::Bool:
            fresh = Insert(tables.flag, first, ParseFlag(second));
            break;
        case EDatabaseType::None:
            break;
        }
        // Keys are compared within one table, so the same key may stand in both the integer and
        // the flag table. A table that is opened by two markers is still one table here.
        if (!fresh) {
            return Engine::Result<DatabaseTables>::Fail(
                fmt::format("the key \"{0}\" appears twice in its {1} table", first, TypeName(current)));
        }
    }
    return tables;
}

std::string KeyValueFile::Format(const DatabaseTables& tables)
{
    std::string out;
    AppendTable(out, EDatabaseType::String, tables.text, [](const std::string& value) { return value; });
    AppendTable(out, EDatabaseType::Int, tables.integer, [](std::int32_t value) {
        return Engine::InvariantNumber::Format(static_cast<std::int64_t>(value));
    });
    AppendTable(out, EDatabaseType::Float, tables.real,
                [](float value) { return Engine::InvariantNumber::Format(value); });
    AppendTable(out, EDatabaseType::Bool, tables.flag,
                [](bool value) { return std::string(value ? "True" : "False"); });
    return out;
}

} // namespace Voskari::StorageSystem::Core
