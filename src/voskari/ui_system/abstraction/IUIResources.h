// IUIResources: where the screen stack gets its screen configuration from.
#pragma once

#include "voskari/ui_system/data/UIMainConfig.h"

#include <functional>
#include <optional>
#include <string>

namespace Voskari::UIDomain::Abstraction {

class IUIResources
{
public:
    virtual ~IUIResources() = default;

    // Calls OnLoadDone on the main thread with the configuration, or nothing when there is none.
    virtual void LoadResourceAsync(const std::string& assetName,
                                   std::function<void(std::optional<Data::UIMainConfig>)> OnLoadDone) = 0;

protected:
    IUIResources() = default;
    IUIResources(const IUIResources&) = delete;
    IUIResources& operator=(const IUIResources&) = delete;
};

} // namespace Voskari::UIDomain::Abstraction
