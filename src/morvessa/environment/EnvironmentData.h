// EnvironmentData: the data object "EnvironmentData" (assets/data/EnvironmentData.json): one
// StageEnvironment per stage, entry k for stage k.
#pragma once

#include "engine/json/Json.h"
#include "morvessa/environment/StageEnvironment.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace Morvessa::Environment {

class EnvironmentData
{
public:
    static constexpr std::string_view ASSET_NAME = "EnvironmentData";

    EnvironmentData() = default;
    explicit EnvironmentData(std::vector<StageEnvironment> environments)
        : _environments(std::move(environments))
    {}

    const std::vector<StageEnvironment>& Environments() const { return _environments; }
    // Null when index is negative or not below the number of entries.
    const StageEnvironment* GetStageEnvironment(int index) const
    {
        if (index < 0 || static_cast<std::size_t>(index) >= _environments.size()) {
            return nullptr;
        }
        return &_environments[static_cast<std::size_t>(index)];
    }

private:
    std::vector<StageEnvironment> _environments;

    MORVESSA_JSON_FIELDS(_environments)
};

} // namespace Morvessa::Environment
