// IRemoteDataHandler: a source of variable values that take precedence over the packaged ones (remote
// configuration). The build has none; the resource databases work without it.
#pragma once

#include "engine/task/Task.h"
#include "voskari/resource_system/data/VariableValue.h"

#include <string>
#include <unordered_map>

namespace Voskari::ResourceDomain::Abstraction {

class IRemoteDataHandler
{
public:
    using VariableTable = std::unordered_map<std::string, Data::VariableValue>;

    virtual ~IRemoteDataHandler() = default;

    // Receives the variable table (integers still shifted) once it is filled; it outlives the handler's use.
    virtual void RegisterData(const VariableTable& table) = 0;
    // The remote value of key for a variable stored with that type; false when there is none.
    virtual bool TryGetValue(const std::string& key, Data::EVariableType type,
                             Data::VariableValue& value) const = 0;
    virtual Engine::Task<void> SetupRemoteDataAsync() = 0;

protected:
    IRemoteDataHandler() = default;
    IRemoteDataHandler(const IRemoteDataHandler&) = delete;
    IRemoteDataHandler& operator=(const IRemoteDataHandler&) = delete;
};

} // namespace Voskari::ResourceDomain::Abstraction
