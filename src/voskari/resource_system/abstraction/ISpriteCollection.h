// ISpriteCollection: an ordered list of sprites read by index or by sprite name.
#pragma once

#include "engine/ui/Sprite.h"

#include <string_view>
#include <vector>

namespace Voskari::ResourceDomain::Abstraction {

class ISpriteCollection
{
public:
    virtual ~ISpriteCollection() = default;

    virtual int ItemCount() const = 0;
    // The list itself; a slot is null for a sprite name the sprite library does not know.
    virtual const std::vector<const Engine::Sprite*>& GetSprites() const = 0;
    // The first sprite of that name; null for an empty name or none (no log).
    virtual const Engine::Sprite* FindSprite(std::string_view name) const = 0;
    // Null, with an error line, for an index out of range.
    virtual const Engine::Sprite* GetSpriteByIndex(int index) const = 0;
};

} // namespace Voskari::ResourceDomain::Abstraction
