// StorageDatabaseItem<T>: one table of the storage's key-value store, a map from text key to a value of
// one kind (text, 32-bit integer, 32-bit float, flag); it adds nothing to the map. DatabaseTables holds
// the four tables in their fixed order (text, integer, float, flag), which is also the order in which
// the file "DatabaseFile.bin" lists them.
#pragma once

#include "voskari/storage_system/abstraction/EDatabaseType.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Voskari::StorageSystem::Core {

inline constexpr std::string_view DATABASE_FILE_NAME = "DatabaseFile.bin";

template <class T>
class StorageDatabaseItem : public std::map<std::string, T, std::less<>>
{
public:
    using std::map<std::string, T, std::less<>>::map;
};

struct DatabaseTables
{
    StorageDatabaseItem<std::string> text;
    StorageDatabaseItem<std::int32_t> integer;
    StorageDatabaseItem<float> real;
    StorageDatabaseItem<bool> flag;

    // The table of a value kind (GetValueTable); T is one of the four kinds.
    template <class T>
    StorageDatabaseItem<T>& Table()
    {
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return integer;
        } else if constexpr (std::is_same_v<T, float>) {
            return real;
        } else {
            static_assert(std::is_same_v<T, bool>, "the key-value store holds text, int32, float and bool");
            return flag;
        }
    }

    bool Empty() const { return text.empty() && integer.empty() && real.empty() && flag.empty(); }

    friend bool operator==(const DatabaseTables&, const DatabaseTables&) = default;
};

} // namespace Voskari::StorageSystem::Core
