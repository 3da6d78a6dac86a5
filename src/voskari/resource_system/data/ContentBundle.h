// ContentBundle: a packed set of assets that the resource databases can load besides the packaged
// resources: from the streaming-assets folder, or downloaded (the content downloader stores them).
//
// A bundle file is a JSON object:
//     {"name": "enemies", "assets": {"assets/bundles/enemies/bear.json": {...}, "notes.txt": "plain text"}}
// Asset paths are case-insensitive and listed lower-cased; an asset is found by its path or by the part
// after its last "/". An asset's text is the string itself for a JSON string, else the value's compact
// JSON. The bundle manifest is a bundle (named after the platform folder) whose asset
// "AssetBundleManifest" is {"bundles": ["name", ...]}: every bundle the build knows.
#pragma once

#include "engine/base/Result.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Voskari::ResourceDomain::Data {

class ContentBundle
{
public:
    static constexpr std::string_view MANIFEST_ASSET = "AssetBundleManifest";

    // Fails when the text is not a bundle object (the message says what is wrong).
    static Engine::Result<std::unique_ptr<ContentBundle>> Read(std::string_view text);
    static Engine::Result<std::unique_ptr<ContentBundle>> LoadFile(const std::filesystem::path& path);

    const std::string& Name() const { return _name; }
    // The lower-cased asset paths, in sorted order.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view assetName) const { return Find(assetName) != nullptr; }
    std::optional<std::string> LoadAssetText(std::string_view assetName) const;
    // The bundle names a manifest bundle lists; empty for a bundle without a manifest asset.
    std::vector<std::string> GetAllAssetBundles() const;

private:
    const std::string* Find(std::string_view assetName) const;

    std::string _name;
    std::map<std::string, std::string, std::less<>> _assets; // lower-cased path -> text
};

} // namespace Voskari::ResourceDomain::Data
