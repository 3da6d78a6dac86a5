// SpriteCollectionByName: a data object that pairs names with sprites of the sprite library, in order,
// read by index or by name. Its asset is
//     {"_spriteItems": [{"_spriteName": "Bear", "_iconSprite": "BearIcon"}, ...]}
// An icon the sprite library does not know is reported as a warning when the collection is read and leaves
// that item without a sprite.
#pragma once

#include "engine/base/Result.h"
#include "engine/ui/Sprite.h"
#include "voskari/resource_system/data/DataAsset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Voskari::ResourceDomain::Data {

struct SpriteData
{
    const std::string& SpriteName() const { return _spriteName; }
    // Null when the asset named a sprite the library does not know.
    const Engine::Sprite* IconSprite() const { return _iconSprite; }

    std::string _spriteName;
    const Engine::Sprite* _iconSprite = nullptr;
};

class SpriteCollectionByName final : public DataAsset
{
public:
    SpriteCollectionByName() = default;
    SpriteCollectionByName(std::string name, std::vector<SpriteData> items)
        : _name(std::move(name)), _spriteItems(std::move(items))
    {}

    int ItemCount() const { return static_cast<int>(_spriteItems.size()); }
    // Null, with "Index Out of range in <name> sprite collection", for an index outside 0 .. count - 1.
    const Engine::Sprite* operator[](int index) const;
    // The icon of the first item of exactly that name; null, with "sprite <name> not in sprite collection"
    // (the collection's own name), when there is none.
    const Engine::Sprite* operator[](std::string_view spriteName) const;

    const std::string& ObjectName() const { return _name; }
    void SetObjectName(std::string name) { _name = std::move(name); }
    Engine::Status ReadJson(std::string_view text);

private:
    std::string _name;
    std::vector<SpriteData> _spriteItems;
};

} // namespace Voskari::ResourceDomain::Data
