// VariableValue: one scalar variable of the resource table, a text, a real (32-bit float) or a signed
// 32-bit integer. The three variable lists of "ResourceData" share one name space, so a name holds exactly
// one of the three kinds. EVariableType names the kind, for the remote-data handler.
#pragma once

#include <string>
#include <variant>

namespace Voskari::ResourceDomain::Data {

enum class EVariableType
{
    Text = 0,
    Real = 1,
    Integer = 2,
};

using VariableValue = std::variant<std::string, float, int>;

inline EVariableType TypeOf(const VariableValue& value)
{
    return static_cast<EVariableType>(value.index());
}

} // namespace Voskari::ResourceDomain::Data
