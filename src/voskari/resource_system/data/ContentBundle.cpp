/*
 * Turns a bundle's JSON text into a name and a map from lower-cased asset path to text, then
 * answers lookups from that map alone. LoadFile takes the whole file into memory and passes it to
 * Read, which reports a failure instead of returning a half-filled bundle. Contains, LoadAssetText
 * and GetAllAssetBundles all go through Find, so they share its matching rules, and these rely on
 * Read having lower-cased the keys.
 */
#include "voskari/resource_system/data/ContentBundle.h"

#include "engine/json/Json.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace Voskari::ResourceDomain::Data {

namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // std::tolower is undefined for most negative values, and a plain char above 127 may be
    // negative, hence the unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view AfterLastSlash(std::string_view path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

Engine::Result<std::unique_ptr<ContentBundle>> ContentBundle::Read(std::string_view text)
{
    using Outcome = Engine::Result<std::unique_ptr<ContentBundle>>;
    Engine::Result<Engine::Json::Value> parsed = Engine::Json::Parse(text);
    if (!parsed) {
        return Outcome::Fail(fmt::format("the bundle is not JSON: {0}", parsed.ErrorMessage()));
    }
    const Engine::Json::Value& root = *parsed;
    if (!root.is_object() || !root.contains("name") || !root["name"].is_string()) {
        return Outcome::Fail("the bundle is not an object with a \"name\"");
    }
    auto bundle = std::make_unique<ContentBundle>();
    bundle->_name = root["name"].get<std::string>();
    if (root.contains("assets")) {
        const Engine::Json::Value& assets = root["assets"];
        if (!assets.is_object()) {
            return Outcome::Fail(
                fmt::format("the bundle {0} has \"assets\" that are not an object", bundle->_name));
        }
        for (const auto& [path, value] : assets.items()) {
            // Two paths that differ only in case share one key, and the one visited later replaces
            // the earlier text.
            bundle->_assets[Lower(path)] =
                value.is_string() ? value.get<std::string>() : Engine::Json::Dump(value);
        }
    }
    return bundle;
}

Engine::Result<std::unique_ptr<ContentBundle>> ContentBundle::LoadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return Engine::Result<std::unique_ptr<ContentBundle>>::Fail(
            fmt::format("the bundle file {0} cannot be opened", path.string()));
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Read(text.str());
}

std::vector<std::string> ContentBundle::GetAllAssetNames() const
{
    std::vector<std::string> names;
    names.reserve(_assets.size());
    for (const auto& [path, text] : _assets) {
        names.push_back(path);
    }
    return names;
}

const std::string* ContentBundle::Find(std::string_view assetName) const
{
    const std::string lower = Lower(assetName);
    if (const auto found = _assets.find(lower); found != _assets.end()) {
        // The pointer refers into _assets, so it lives no longer than the bundle; LoadAssetText
        // hands out a copy.
        return &found->second;
    }
    // Only a name without a slash can match here, as it is compared with last path parts:
    // "bear.json" finds "assets/bundles/enemies/bear.json", but "enemies/bear.json" does not. When
    // several paths end alike, the first in the map's sorted order wins.
    for (const auto& [path, text] : _assets) {
        if (AfterLastSlash(path) == lower) {
            return &text;
        }
    }
    return nullptr;
}

std::optional<std::string> ContentBundle::LoadAssetText(std::string_view assetName) const
{
    const std::string* text = Find(assetName);
    return text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
}

std::vector<std::string> ContentBundle::GetAllAssetBundles() const
{
    std::vector<std::string> bundles;
    const std::string* manifest = Find(MANIFEST_ASSET);
    if (manifest == nullptr) {
        return bundles;
    }
    Engine::Result<Engine::Json::Value> parsed = Engine::Json::Parse(*manifest);
    if (!parsed || !parsed->is_object() || !parsed->contains("bundles") || !(*parsed)["bundles"].is_array()) {
        return bundles;
    }
    // Entries that are not strings are skipped, so ["a", 3, "b"] gives "a" and "b".
    for (const Engine::Json::Value& name : (*parsed)["bundles"]) {
        if (name.is_string()) {
            bundles.push_back(name.get<std::string>());
        }
    }
    return bundles;
}

} // namespace Voskari::ResourceDomain::Data
