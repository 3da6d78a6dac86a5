// IDefaultDataModel: a saved model that is a list of items (DefaultDataModel<T>) and whose file name is
// given at run time rather than fixed by its class.
#pragma once

#include "voskari/storage_system/abstraction/IStorageItem.h"

#include <string>

namespace Voskari::StorageSystem::Abstraction {

class IDefaultDataModel : public IStorageItem
{
public:
    // The number of items in use.
    virtual int DataCount() const = 0;
    // Sets ModelName.
    virtual void SetFileName(std::string fileName) = 0;
};

} // namespace Voskari::StorageSystem::Abstraction
