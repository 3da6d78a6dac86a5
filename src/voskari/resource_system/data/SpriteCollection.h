// SpriteCollection: a data object that lists sprites of the sprite library by name, in order. Its asset is
// {"_spriteitems": ["Bear", "Wolf", ...]}; a name the library does not know keeps its slot (null, reported
// once as a warning) so indices never shift.
#pragma once

#include "engine/base/Result.h"
#include "voskari/resource_system/abstraction/ISpriteCollection.h"
#include "voskari/resource_system/data/DataAsset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Voskari::ResourceDomain::Data {

class SpriteCollection final : public Abstraction::ISpriteCollection, public DataAsset
{
public:
    SpriteCollection() = default;
    SpriteCollection(std::string name, std::vector<const Engine::Sprite*> sprites)
        : _name(std::move(name)), _spriteitems(std::move(sprites))
    {}

    int ItemCount() const override { return static_cast<int>(_spriteitems.size()); }
    const std::vector<const Engine::Sprite*>& GetSprites() const override { return _spriteitems; }
    const Engine::Sprite* FindSprite(std::string_view name) const override;
    const Engine::Sprite* GetSpriteByIndex(int index) const override;

    const std::string& ObjectName() const { return _name; }
    void SetObjectName(std::string name) { _name = std::move(name); }
    Engine::Status ReadJson(std::string_view text);

private:
    std::string _name;
    std::vector<const Engine::Sprite*> _spriteitems;
};

} // namespace Voskari::ResourceDomain::Data
