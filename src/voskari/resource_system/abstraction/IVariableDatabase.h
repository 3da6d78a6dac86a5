// IVariableDatabase: the data objects and scalar variables of the resource table, by name.
//
// GetDataObject<T>(key) gives the object listed under key when it is a T: listed as T, or as a type derived
// from T through DataAsset (DataObjectType.h); another type gives nothing, without a log; a key that is not
// listed logs key + " , Data Collection not found" as an error and gives nothing. The object is read from its
// asset on first use and then kept by the database for its whole life; callers share it and must not change
// it.
//
// GetVariable<T>(key), T one of std::string, float, int: the variable's value, or T's default for a name
// that is not there (no log). Asking with another type than the stored one throws std::bad_variant_access.
// Main thread only.
#pragma once

#include "voskari/resource_system/data/DataObjectType.h"
#include "voskari/resource_system/data/VariableValue.h"

#include <optional>
#include <string>
#include <variant>

namespace Voskari::ResourceDomain::Abstraction {

class IVariableDatabase
{
public:
    virtual ~IVariableDatabase() = default;

    template <class T>
    const T* GetDataObject(const std::string& key)
    {
        return static_cast<const T*>(GetDataObject(key, Data::DataObjectType::Of<T>()));
    }
    // The type-erased form: the object as type.type (a pointer to that type), or null.
    virtual const void* GetDataObject(const std::string& key, const Data::DataObjectType& type) = 0;

    template <class T>
    T GetVariable(const std::string& variableKey) const
    {
        static_assert(std::is_same_v<T, std::string> || std::is_same_v<T, float> || std::is_same_v<T, int>,
                      "variables are texts, floats or ints");
        std::optional<Data::VariableValue> value = GetVariableValue(variableKey);
        if (!value) {
            return T{};
        }
        return std::get<T>(*value);
    }
    // The value as callers see it (integers shifted back, a remote value in place of the stored one).
    virtual std::optional<Data::VariableValue> GetVariableValue(const std::string& variableKey) const = 0;

protected:
    IVariableDatabase() = default;
    IVariableDatabase(const IVariableDatabase&) = delete;
    IVariableDatabase& operator=(const IVariableDatabase&) = delete;
};

} // namespace Voskari::ResourceDomain::Abstraction
