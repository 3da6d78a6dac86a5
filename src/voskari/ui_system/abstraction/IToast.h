// IToast: short messages over the screens. The single-slot form always uses the first toast slot; the
// placed form cycles through the slots, stacking them 70 units apart in the band asked for.
#pragma once

#include "voskari/ui_system/abstraction/EToastPlace.h"

#include <string>

namespace Voskari::UIDomain::Abstraction {

class IToast
{
public:
    virtual ~IToast() = default;

    // The toasts used where none were given (see DependencyInjection::OptionalService): they show nothing
    // and say once in the log that they are missing.
    static IToast& Null();

    virtual void ShowToast(const std::string& context, float lifeTime) = 0;
    virtual void ShowToast(const std::string& context, EToastPlace typeMessage, float lifeTime) = 0;

protected:
    IToast() = default;
    IToast(const IToast&) = delete;
    IToast& operator=(const IToast&) = delete;
};

} // namespace Voskari::UIDomain::Abstraction
