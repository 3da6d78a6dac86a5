// BaseDataModel<T>: a generic base for a saved model, holding the encrypt flag and the file name (both
// fixed by the constructor) and the changed flag. T is the model's own type, which DataType reports. The
// game's models implement IStorageItem themselves; this base is offered for framework users.
//
// A derived model still needs its own public parameterless constructor (passing its flag and name here)
// and its serialised fields; the three fields of this base are not serialised.
#pragma once

#include "voskari/storage_system/abstraction/IStorageItem.h"

#include <string>
#include <utility>

namespace Voskari::StorageSystem::Data {

template <class T>
class BaseDataModel : public Abstraction::IStorageItem
{
public:
    bool IsEncrypt() const override { return _isEncrypt; }
    std::string ModelName() const override { return _modelName; }
    const Abstraction::SerializedType& DataType() const override
    {
        return Abstraction::SerializedType::Of<T>();
    }
    bool IsChanged() const override { return _isChanged; }
    bool IsInvalid() const override = 0;
    void SetAsSaved() override { _isChanged = false; }
    void Initialization() override = 0;
    void ClearData() override = 0;

    void SetAsChanged() { _isChanged = true; }

protected:
    BaseDataModel(bool isEncrypt, std::string modelName)
        : _isEncrypt(isEncrypt), _modelName(std::move(modelName))
    {}

private:
    bool _isEncrypt = false;
    std::string _modelName;
    bool _isChanged = false;
};

} // namespace Voskari::StorageSystem::Data
