// ResourceData: the packaged asset "ResourceData" (assets/config/ResourceData.json) that the resource
// databases index at start-up: the server addresses of downloadable bundles, the data objects, the scalar
// variables and the persistent sprites.
//
// Its JSON form is one object with the fields below, in this order. A data object entry names its asset
// (a packaged resource name such as "tables/StagedataCollection.json") and its C++ type (DataObjectType.h);
// it is listed under the asset's own object name, the file name without folder and ".json". A persistent
// sprite is a sprite name of the sprite library, listed under that name. Variables are {"_name", "_variable"}
// records; the three lists share one name space.
#pragma once

#include "engine/json/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace Voskari::ResourceDomain::Data {

struct StringVariable
{
    StringVariable() = default;
    StringVariable(std::string name, std::string variable)
        : _name(std::move(name)), _variable(std::move(variable))
    {}
    const std::string& Name() const { return _name; }
    const std::string& Variable() const { return _variable; }

    std::string _name;
    std::string _variable;
    MORVESSA_JSON_FIELDS(_name, _variable)
};

struct FloatVariable
{
    FloatVariable() = default;
    FloatVariable(std::string name, float variable) : _name(std::move(name)), _variable(variable) {}
    const std::string& Name() const { return _name; }
    float Variable() const { return _variable; }

    std::string _name;
    float _variable = 0.0f;
    MORVESSA_JSON_FIELDS(_name, _variable)
};

struct IntVariable
{
    IntVariable() = default;
    IntVariable(std::string name, int variable) : _name(std::move(name)), _variable(variable) {}
    const std::string& Name() const { return _name; }
    int Variable() const { return _variable; }

    std::string _name;
    int _variable = 0;
    MORVESSA_JSON_FIELDS(_name, _variable)
};

struct AssetObjectData
{
    // The packaged resource the object is read from.
    std::string _asset;
    // The object's C++ type name (DataObjectType).
    std::string _type;

    // The asset's own object name: the resource name without its folders and without ".json".
    std::string ObjectName() const
    {
        std::string_view name = _asset;
        if (const auto slash = name.find_last_of('/'); slash != std::string_view::npos) {
            name.remove_prefix(slash + 1);
        }
        if (name.ends_with(".json")) {
            name.remove_suffix(5);
        }
        return std::string(name);
    }

    MORVESSA_JSON_FIELDS(_asset, _type)
};

class ResourceData
{
public:
    static constexpr std::string_view RESOURCES_PATH = "ResourceData";

    const std::string& MainServerAddess() const { return _androidMainServerAddress; }
    const std::string& TestServerAddess() const { return _androidTestServerAddress; }
    bool IsAutoDonwload() const { return _isAutoDownload; }
    void SetIsAutoDonwload(bool value) { _isAutoDownload = value; }
    const std::vector<AssetObjectData>& AssetObjects() const { return _assetObjects; }
    const std::vector<StringVariable>& StringVars() const { return _stringVars; }
    const std::vector<FloatVariable>& FloatVars() const { return _floatVars; }
    const std::vector<IntVariable>& IntVars() const { return _intVars; }
    const std::vector<std::string>& PersistSprites() const { return _persistSprites; }

    // Authoring (tests and tools build assets in code).
    void SetAssetObjects(std::vector<AssetObjectData> objects) { _assetObjects = std::move(objects); }
    void SetStringVariables(std::vector<StringVariable> vars) { _stringVars = std::move(vars); }
    void SetFloatVariable(std::vector<FloatVariable> vars) { _floatVars = std::move(vars); }
    void SetIntVariable(std::vector<IntVariable> vars) { _intVars = std::move(vars); }
    void SetSpriteAssets(std::vector<std::string> sprites) { _persistSprites = std::move(sprites); }
    void SetServerAddress(std::string mainAddress, std::string testAddress)
    {
        _androidMainServerAddress = std::move(mainAddress);
        _androidTestServerAddress = std::move(testAddress);
    }

private:
    std::string _androidMainServerAddress;
    std::string _androidTestServerAddress;
    std::string _iosMainServerAddress;
    std::string _iosTestServerAddress;
    bool _isAutoDownload = false;
    std::vector<AssetObjectData> _assetObjects;
    std::vector<StringVariable> _stringVars;
    std::vector<FloatVariable> _floatVars;
    std::vector<IntVariable> _intVars;
    std::vector<std::string> _persistSprites;

    MORVESSA_JSON_FIELDS(_androidMainServerAddress, _androidTestServerAddress, _iosMainServerAddress,
                         _iosTestServerAddress, _isAutoDownload, _assetObjects, _stringVars, _floatVars,
                         _intVars, _persistSprites)
};

} // namespace Voskari::ResourceDomain::Data
