// ResourceSystemExtensions: helpers over the resource databases' loads.
//
// GetOperationConfigData<T>(operation) reads the asset of a finished packaged-resource request or bundle
// asset request (ContentOperation.h) as a new T (a data object type, DataObjectType.h). It gives nothing
// for no operation, one that is not done, one of another kind, or a request whose asset could not be
// read; an asset whose text is not a T is reported as a warning. The caller owns what it gets.
#pragma once

#include "engine/log/Log.h"
#include "voskari/resource_system/data/ContentOperation.h"
#include "voskari/resource_system/data/DataObjectType.h"

#include <memory>
#include <optional>
#include <string>

namespace Voskari::ResourceDomain::Extension {

class ResourceSystemExtensions
{
public:
    template <Data::DataObject T>
    static std::shared_ptr<T> GetOperationConfigData(const Data::ContentOperation* operation)
    {
        if (operation == nullptr || !operation->IsDone()) {
            return nullptr;
        }
        std::optional<std::string> text;
        std::string name;
        if (const auto* request = dynamic_cast<const Data::ResourceRequest*>(operation)) {
            text = request->AssetText();
            name = request->Name();
        } else if (const auto* bundleRequest = dynamic_cast<const Data::BundleAssetRequest*>(operation)) {
            text = bundleRequest->AssetText();
            name = bundleRequest->Name();
        }
        if (!text) {
            return nullptr;
        }
        const Data::DataObjectType& type = Data::DataObjectType::Of<T>();
        Engine::Result<std::shared_ptr<void>> object = type.read(*text, name);
        if (!object) {
            Engine::Log::WarningF("The asset {0} is not a {1}: {2}", name, type.name, object.ErrorMessage());
            return nullptr;
        }
        return std::static_pointer_cast<T>(std::move(*object));
    }
};

} // namespace Voskari::ResourceDomain::Extension
