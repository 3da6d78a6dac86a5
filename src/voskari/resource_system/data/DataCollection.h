// DataCollection: a data object that lists other data objects, each read from its own asset, in order
// (the missions of the mission chain, for one). Its asset lists them like "ResourceData" does:
//     {"_collection": [{"_asset": "data/missions/FirstMission.json", "_type": "Game::KillMission"}, ...]}
// Each listed type must derive from DataAsset and be known by name (DataObjectType.h); callers keep the
// entries that are the type they want (dynamic_cast). An entry that cannot be read (an unknown type, a
// missing or damaged asset, a collection that lists itself) is reported as a warning and keeps its slot
// as null, so indices never shift. Read on the main thread, on first fetch.
#pragma once

#include "engine/base/Result.h"
#include "voskari/resource_system/data/DataAsset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Voskari::ResourceDomain::Data {

class DataCollection final : public DataAsset
{
public:
    DataCollection() = default;
    explicit DataCollection(std::vector<std::shared_ptr<const DataAsset>> collection)
        : _collection(std::move(collection))
    {}

    int DataCount() const { return static_cast<int>(_collection.size()); }
    // Null, with the error line "Index out of range", for an index below 0 or from DataCount on; null
    // without a line for an entry that could not be read.
    const DataAsset* operator[](int index) const;

    void SetObjectName(std::string name) { _name = std::move(name); }
    Engine::Status ReadJson(std::string_view text);

private:
    std::string _name;
    std::vector<std::shared_ptr<const DataAsset>> _collection;
};

} // namespace Voskari::ResourceDomain::Data
