// DefaultResourseLoader: loads the screen configuration from the packaged resources, asynchronously. A
// missing or damaged asset is reported (with what is wrong) and handed over as nothing.
#pragma once

#include "voskari/ui_system/abstraction/IUIResources.h"

namespace Voskari::UIDomain::Core {

class DefaultResourseLoader final : public Abstraction::IUIResources
{
public:
    void LoadResourceAsync(const std::string& assetName,
                           std::function<void(std::optional<Data::UIMainConfig>)> onLoadDone) override;
};

} // namespace Voskari::UIDomain::Core
