// Formats the texts of ability-card descriptions.
#pragma once

#include <string>
#include <string_view>

namespace Services::Abstraction {

class IUserInterfaceService
{
public:
    virtual ~IUserInterfaceService() = default;

    // The description with every "{value}" replaced by the value, highlighted; without a placeholder the
    // description comes back unchanged.
    virtual std::string GetFormattedText(std::string_view description, float value) const = 0;
};

} // namespace Services::Abstraction
