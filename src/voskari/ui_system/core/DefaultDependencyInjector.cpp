/*
 * Passes the provider on unchecked, and skips a screen that fails the cast without a word in the
 * log.
 */
#include "voskari/ui_system/core/DefaultDependencyInjector.h"

#include "voskari/ui_system/core/BaseScreenItem.h"

namespace Voskari::UIDomain::Core {

void DefaultDependencyInjector::Inject(Abstraction::IScreenItem& elementBuffer)
{
    if (auto* screen = dynamic_cast<BaseScreenItem*>(&elementBuffer)) {
        screen->InjectProperties(_serviceProvider);
    }
}

} // namespace Voskari::UIDomain::Core
