#include "voskari/pool_system/core/BehaviorTypes.h"

#include <mutex>
#include <vector>

namespace Voskari::PoolDomain::Core {

namespace {

struct Registry
{
    std::mutex lock;
    std::vector<BehaviorTypes::Record> records;
};

Registry& Shared()
{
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

} // namespace Voskari::PoolDomain::Core
