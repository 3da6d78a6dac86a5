// ContentOperation: an asynchronous load that has been started. Two kinds carry an asset:
//   ResourceRequest     a packaged resource read by name (engine/assets/Resources.h), done in a later frame
//   BundleAssetRequest  an asset of a loaded content bundle; the bundle is in memory, so the request is done
//                       as soon as it is made
// Other kinds (a game's own loads) derive from ContentOperation too and carry no asset.
// ResourceSystemExtensions::GetOperationConfigData reads the asset of a finished request.
#pragma once

#include "engine/base/Result.h"
#include "engine/task/Task.h"
#include "voskari/resource_system/data/ContentBundle.h"

#include <optional>
#include <string>

namespace Voskari::ResourceDomain::Data {

class ContentOperation
{
public:
    virtual ~ContentOperation() = default;
    virtual bool IsDone() const = 0;

protected:
    ContentOperation() = default;
    ContentOperation(const ContentOperation&) = default;
    ContentOperation& operator=(const ContentOperation&) = default;
};

class ResourceRequest final : public ContentOperation
{
public:
    // Starts reading the packaged resource of that name.
    explicit ResourceRequest(std::string name);

    const std::string& Name() const { return _name; }
    bool IsDone() const override { return _load.IsCompleted(); }
    // The resource's text once done; nothing before that, or when it could not be read.
    std::optional<std::string> AssetText() const;

private:
    std::string _name;
    Engine::Task<Engine::Result<std::string>> _load;
};

class BundleAssetRequest final : public ContentOperation
{
public:
    // Takes the asset's text from the bundle now; the request keeps nothing of the bundle.
    BundleAssetRequest(const ContentBundle& bundle, std::string assetName)
        : _name(std::move(assetName)), _text(bundle.LoadAssetText(_name))
    {}

    const std::string& Name() const { return _name; }
    bool IsDone() const override { return true; }
    // Nothing when the bundle has no asset of that name.
    const std::optional<std::string>& AssetText() const { return _text; }

private:
    std::string _name;
    std::optional<std::string> _text;
};

} // namespace Voskari::ResourceDomain::Data
