// IStorageDataItem: an item held by DefaultDataModel<T>. It adds only equality with another item, which
// the model uses to find an item it already holds (an id match, typically, rather than equal content).
// Items are values: the model keeps copies in an array and uses a default-constructed T as "no item".
#pragma once

namespace Voskari::StorageSystem::Abstraction {

class IStorageDataItem
{
public:
    virtual ~IStorageDataItem() = default;

    virtual bool Equals(const IStorageDataItem& other) const = 0;
};

} // namespace Voskari::StorageSystem::Abstraction
