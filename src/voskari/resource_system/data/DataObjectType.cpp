/*
 * Keeps one process-wide table of data object types, filled by Register and searched by Find, both
 * under one lock. Entries are not removed, so the references and pointers handed out stay usable
 * after the lock is released.
 */
#include "voskari/resource_system/data/DataObjectType.h"

#include <deque>
#include <map>
#include <mutex>

namespace Voskari::ResourceDomain::Data {

namespace {

struct Known
{
    std::mutex lock;
    std::deque<DataObjectType> types; // never moves what it holds
    std::map<std::string, const DataObjectType*, std::less<>> byName;
};

Known& Shared()
{
    // Built on first use, because declarations at namespace scope in other files may register
    // before this file's own statics exist.
    static Known known;
    return known;
}

} // namespace

const DataObjectType& DataObjectType::Register(DataObjectType type)
{
    Known& known = Shared();
    std::lock_guard lock(known.lock);
    if (auto found = known.byName.find(type.name); found != known.byName.end()) {
        return *found->second;
    }
    const DataObjectType& kept = known.types.emplace_back(std::move(type));
    known.byName.emplace(kept.name, &kept);
    return kept;
}

const DataObjectType* DataObjectType::Find(std::string_view typeName)
{
    Known& known = Shared();
    std::lock_guard lock(known.lock);
    auto found = known.byName.find(typeName);
    return found != known.byName.end() ? found->second : nullptr;
}

} // namespace Voskari::ResourceDomain::Data
