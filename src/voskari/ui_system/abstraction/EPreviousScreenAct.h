// EPreviousScreenAct: what showing a screen does to the screen below it (the top of the stack until then).
//   None        stays on the stack, active and visible
//   Close       leaves the stack and closes, when the stack holds two screens or more (else nothing)
//   Queue       stays on the stack, hidden after its clip unless it dims and the new screen does not
//   ForceClose  leaves the stack and ends at once, whatever the stack holds
#pragma once

namespace Voskari::UIDomain::Abstraction {

enum class EPreviousScreenAct
{
    None = 0,
    Close = 1,
    Queue = 2,
    ForceClose = 3,
};

} // namespace Voskari::UIDomain::Abstraction
