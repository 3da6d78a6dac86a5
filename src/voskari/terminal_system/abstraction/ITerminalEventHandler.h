// ITerminalEventHandler: told of every command the terminal runs, just before its action.
#pragma once

#include <string>

namespace Voskari::TerminalDomain::Abstraction {

class ITerminalEventHandler
{
public:
    virtual ~ITerminalEventHandler() = default;

    virtual void OnOneArgInvoke(const std::string& methodName, const std::string& payload) = 0;
    virtual void OnZeroArgInvoke(const std::string& methodName) = 0;
};

} // namespace Voskari::TerminalDomain::Abstraction
