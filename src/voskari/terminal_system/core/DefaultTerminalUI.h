// DefaultTerminalUI: a placeholder view; using it is a programming error (std::logic_error).
#pragma once

#include "voskari/terminal_system/abstraction/ITerminalUI.h"

#include <stdexcept>

namespace Voskari::TerminalDomain::Core {

class DefaultTerminalUI final : public Abstraction::ITerminalUI
{
public:
    void RegisterInputInvoke(const std::string& /*input*/) override
    {
        throw std::logic_error("The method or operation is not implemented.");
    }
};

} // namespace Voskari::TerminalDomain::Core
