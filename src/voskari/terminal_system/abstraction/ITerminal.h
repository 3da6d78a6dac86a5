// ITerminal: the developer terminal's command table. A command is registered by name (case does not
// matter) with an action taking one text argument or none.
#pragma once

#include "engine/delegate/Delegate.h"

#include <string>
#include <string_view>

namespace Voskari::TerminalDomain::Abstraction {

class ITerminal
{
public:
    using OneArgMethod = Engine::Delegate<void(const std::string&)>;
    using ZeroArgMethod = Engine::Delegate<void()>;

    virtual ~ITerminal() = default;

    virtual void Register(OneArgMethod method, std::string_view methodName) = 0;
    virtual void Register(ZeroArgMethod method, std::string_view methodName) = 0;
};

} // namespace Voskari::TerminalDomain::Abstraction
