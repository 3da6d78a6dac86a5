// ITerminalUI: a terminal view that hands typed input to the terminal.
#pragma once

#include <string>

namespace Voskari::TerminalDomain::Abstraction {

class ITerminalUI
{
public:
    virtual ~ITerminalUI() = default;

    virtual void RegisterInputInvoke(const std::string& input) = 0;
};

} // namespace Voskari::TerminalDomain::Abstraction
