/*
 * Resolves a JSON list of sprite names into raw sprite pointers, then answers lookups by name or
 * position from that list. The library is consulted only while reading, so lookups see what it
 * held then.
 */
#include "voskari/resource_system/data/SpriteCollection.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/ui/SpriteLibrary.h"
#include "voskari/resource_system/data/DataObjectType.h"

namespace Voskari::ResourceDomain::Data {

namespace {

// The field carries the asset's key, spelled with a lower-case i, unlike _spriteItems in
// SpriteCollectionByName.
struct SpriteNames
{
    std::vector<std::string> _spriteitems;
    MORVESSA_JSON_FIELDS(_spriteitems)
};

} // namespace

const Engine::Sprite* SpriteCollection::FindSprite(std::string_view name) const
{
    if (name.empty()) {
        return nullptr;
    }
    for (const Engine::Sprite* sprite : _spriteitems) {
        // Slots of unknown sprites are null and must be skipped before the name is read; with
        // duplicates the first match wins.
        if (sprite != nullptr && sprite->name == name) {
            return sprite;
        }
    }
    return nullptr;
}

const Engine::Sprite* SpriteCollection::GetSpriteByIndex(int index) const
{
    // With 3 items, 0 to 2 pass. Negatives must be caught before the cast, which would turn -1
    // into a huge index.
    if (index < 0 || index >= ItemCount()) {
        Engine::Log::Error("Index Out of range in " + _name + " sprite collection");
        return nullptr;
    }
    return _spriteitems[static_cast<std::size_t>(index)];
}

Engine::Status SpriteCollection::ReadJson(std::string_view text)
{
    SpriteNames names;
    if (Engine::Status read = Engine::Json::ReadInto(text, names); !read) {
        return read;
    }
    std::vector<const Engine::Sprite*> sprites;
    sprites.reserve(names._spriteitems.size());
    for (const std::string& name : names._spriteitems) {
        const Engine::Sprite* sprite = Engine::SpriteLibrary::Shared().Find(name);
        if (sprite == nullptr) {
            Engine::Log::WarningF("The sprite collection {0} names the unknown sprite {1}", _name, name);
        }
        sprites.push_back(sprite);
    }
    // Reached only after the text has parsed, so a failed read leaves the previous list in place.
    _spriteitems = std::move(sprites);
    return Engine::Status::Success();
}

} // namespace Voskari::ResourceDomain::Data

// Known by name from the start, so a collection can list it before anyone has asked for one.
MORVESSA_DATA_OBJECT(Voskari::ResourceDomain::Data::SpriteCollection);
