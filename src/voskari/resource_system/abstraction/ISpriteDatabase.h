// ISpriteDatabase: sprites from the sprite collections listed in the resource table, and the persistent
// sprites (listed by name in "ResourceData"). Main thread only.
#pragma once

#include "engine/ui/Sprite.h"
#include "voskari/resource_system/abstraction/ISpriteCollection.h"

#include <string>

namespace Voskari::ResourceDomain::Abstraction {

class ISpriteDatabase
{
public:
    virtual ~ISpriteDatabase() = default;

    // The sprite at index of the sprite collection under key; a missing key logs key +
    // " , SpriteCollection not found" and gives null.
    virtual const Engine::Sprite* GetSpriteFromCollection(const std::string& key, int index) = 0;
    // The collection's ItemCount; a missing key logs the same line and gives -1.
    virtual int SpriteCollectionItemCount(const std::string& key) = 0;
    // Null, without a log, for a name that is not listed.
    virtual const Engine::Sprite* GetPersistSprite(const std::string& key) const = 0;
    // The object under key when it is a sprite collection, else null (no log).
    virtual const ISpriteCollection* FindSpriteCollection(const std::string& key) = 0;

protected:
    ISpriteDatabase() = default;
    ISpriteDatabase(const ISpriteDatabase&) = delete;
    ISpriteDatabase& operator=(const ISpriteDatabase&) = delete;
};

} // namespace Voskari::ResourceDomain::Abstraction
