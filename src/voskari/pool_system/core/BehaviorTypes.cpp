/*
 * Keeps the declared behaviour types in one process-wide list behind a mutex. Lookups hand out
 * copies, so callers run the stored functions without holding the lock.
 */
#include "voskari/pool_system/core/BehaviorTypes.h"

#include "engine/log/Log.h"

#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Voskari::PoolDomain::Core {

namespace {

struct Registry
{
    std::mutex lock;
    std::vector<BehaviorTypes::Record> records;
    std::set<std::string, std::less<>> reported;
};

Registry& Shared()
{
    // Built on first use, so declarations running during static initialisation find it ready
    // whichever .cpp file comes first.
    static Registry registry;
    return registry;
}

} // namespace

void BehaviorTypes::Add(Record record)
{
    Registry& registry = Shared();
    std::lock_guard lock(registry.lock);
    for (Record& existing : registry.records) {
        if (existing.fullName == record.fullName) {
            existing = std::move(record);
            return;
        }
    }
    registry.records.push_back(std::move(record));
}

BehaviorTypes::Record BehaviorTypes::Find(std::string_view typeName)
{
    Registry& registry = Shared();
    std::lock_guard lock(registry.lock);
    // Full names are tried over the whole list first, so an exact match wins even over an earlier
    // record whose simple name matches. Among equal simple names the first added wins.
    for (const Record& record : registry.records) {
        if (record.fullName == typeName) {
            return record;
        }
    }
    for (const Record& record : registry.records) {
        if (record.simpleName == typeName) {
            return record;
        }
    }
    return Record{};
}

void BehaviorTypes::ReportUndeclared(std::string_view typeName)
{
    Registry& registry = Shared();
    {
        std::lock_guard lock(registry.lock);
        // The insertion fails for a name already reported; the lock is released before logging.
        if (!registry.reported.emplace(typeName).second) {
            return;
        }
    }
    Engine::Log::WarningF("The pooled behaviour type {0} is not declared (MORVESSA_POOLED_BEHAVIOR), so its "
                          "initialisation method is never called; its behaviours are left uninitialised",
                          typeName);
}

} // namespace Voskari::PoolDomain::Core
