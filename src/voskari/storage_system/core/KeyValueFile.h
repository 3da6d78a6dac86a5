// KeyValueFile: the text of "DatabaseFile.bin", the key-value store's file.
//
// UTF-8 lines, each ended by a line feed, read in pairs. For each table in the order text, integer,
// float, flag: the pair "@DataType!" and the kind's type name ("System.String", "System.Int32",
// "System.Single", "System.Boolean"), then one pair per entry: the key, then the value. Numbers are
// written in the invariant form (a decimal point, whatever the locale), floats as the shortest text that
// reads back to the same float; flags are "True" or "False". An empty table still has its two header
// lines (a file that was never written is empty).
//
// Parsing is tolerant of what a hand edit or an older writer may leave: "\r\n" and a lone "\r" end lines
// too; entries before any marker, entries with an empty key or without a value line (an odd last line),
// and entries under a type name that is none of the four are skipped; an integer, float or flag value
// that does not parse is skipped (flags case-insensitively). A key that appears twice in one table fails
// the whole parse. Keys and values never contain line breaks, and no key is "@DataType!".
#pragma once

#include "engine/base/Result.h"
#include "voskari/storage_system/core/StorageDatabaseItem.h"

#include <string>
#include <string_view>

namespace Voskari::StorageSystem::Core {

class KeyValueFile
{
public:
    static constexpr std::string_view TYPE_INDICATOR_KEY = "@DataType!";

    static Engine::Result<DatabaseTables> Parse(std::string_view text);
    static std::string Format(const DatabaseTables& tables);

    // The type name that stands for a kind in the file; empty for None.
    static std::string_view TypeName(Abstraction::EDatabaseType type);
    // The kind a type name stands for; None for any other name.
    static Abstraction::EDatabaseType TypeFromName(std::string_view name);

    // Whether a key or value may be stored: no line break, and a key other than the marker.
    static bool IsStorableKey(std::string_view key);
    static bool IsStorableText(std::string_view text);
};

} // namespace Voskari::StorageSystem::Core
