/*
 * Reads a list of asset and type names, then builds each listed object through the reader
 * registered for its type. ReadJson hands each entry to ReadEntry, which comes back into ReadJson
 * through type->read when the entry is itself a collection. A failed entry costs only its own
 * slot, while a failure to read the list itself is returned and leaves the stored entries as they
 * were.
 */
#include "voskari/resource_system/data/DataCollection.h"

#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "voskari/resource_system/data/DataObjectType.h"
#include "voskari/resource_system/data/ResourceData.h"

#include <algorithm>

namespace Voskari::ResourceDomain::Data {

namespace {

struct CollectionEntries
{
    std::vector<AssetObjectData> _collection;
    MORVESSA_JSON_FIELDS(_collection)
};

// The assets of the collections being read on this thread, outermost first: a collection that lists
// itself (or one of its outer collections) would otherwise be read until the stack runs out.
thread_local std::vector<std::string> reading;

std::shared_ptr<const DataAsset> ReadEntry(const std::string& collection, const AssetObjectData& entry)
{
    const DataObjectType* type = DataObjectType::Find(entry._type);
    if (type == nullptr || type->read == nullptr || type->toAsset == nullptr) {
        Engine::Log::WarningF(
            "The data collection {0} lists {1} as {2}, which is not a known data asset type; "
            "its slot stays empty",
            collection, entry._asset, entry._type);
        return nullptr;
    }
    // While a.json and then b.json are being read, an entry of b.json that names a.json is refused
    // here, before its text is loaded.
    if (std::find(reading.begin(), reading.end(), entry._asset) != reading.end()) {
        Engine::Log::WarningF("The data collection {0} lists {1}, which contains it; its slot stays empty",
                              collection, entry._asset);
        return nullptr;
    }
    Engine::Result<std::string> text = Engine::Resources::LoadText(entry._asset);
    if (!text) {
        Engine::Log::WarningF("The data collection {0} lists {1}, which could not be loaded: {2}", collection,
                              entry._asset, text.ErrorMessage());
        return nullptr;
    }
    // The name must be listed before the read, since nested entries check it, and removed right
    // after, on success or failure, so that a later entry may list the same asset again.
    reading.push_back(entry._asset);
    Engine::Result<std::shared_ptr<void>> object = type->read(*text, entry.ObjectName());
    reading.pop_back();
    if (!object) {
        Engine::Log::WarningF("The data collection {0} lists {1}, which is damaged: {2}", collection,
                              entry._asset, object.ErrorMessage());
        return nullptr;
    }
    // The base pointer is taken before the move empties the source. The result shares ownership of
    // the whole object but points at its DataAsset part, which need not start at the same address.
    const DataAsset* asset = type->toAsset(object->get());
    return std::shared_ptr<const DataAsset>(std::move(*object), asset);
}

} // namespace

const DataAsset* DataCollection::operator[](int index) const
{
    if (index < 0 || index >= DataCount()) {
        Engine::Log::Error("Index out of range");
        return nullptr;
    }
    return _collection[static_cast<std::size_t>(index)].get();
}

Engine::Status DataCollection::ReadJson(std::string_view text)
{
    CollectionEntries entries;
    if (Engine::Status read = Engine::Json::ReadInto(text, entries); !read) {
        return read;
    }
    std::vector<std::shared_ptr<const DataAsset>> collection;
    collection.reserve(entries._collection.size());
    for (const AssetObjectData& entry : entries._collection) {
        // Nulls are pushed too: if the second of three entries fails, DataCount is still 3 and
        // index 2 is still the third.
        collection.push_back(ReadEntry(_name, entry));
    }
    _collection = std::move(collection);
    return Engine::Status::Success();
}

} // namespace Voskari::ResourceDomain::Data

// Known by name from the start, so a collection can list it before anyone has asked for one.
MORVESSA_DATA_OBJECT(Voskari::ResourceDomain::Data::DataCollection);
