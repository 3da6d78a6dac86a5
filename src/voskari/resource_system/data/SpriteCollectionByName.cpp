/*
 * Reads a JSON list of name and icon pairs, resolves each icon through the sprite library, and
 * serves the icons by position or by the paired name. The paired name is only a label and need not
 * match the sprite's own name.
 */
#include "voskari/resource_system/data/SpriteCollectionByName.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/ui/SpriteLibrary.h"
#include "voskari/resource_system/data/DataObjectType.h"

namespace Voskari::ResourceDomain::Data {

namespace {

// One item as text, before its icon name is resolved to a sprite.
struct NamedSprite
{
    std::string _spriteName;
    std::string _iconSprite;
    MORVESSA_JSON_FIELDS(_spriteName, _iconSprite)
};

struct NamedSprites
{
    std::vector<NamedSprite> _spriteItems;
    MORVESSA_JSON_FIELDS(_spriteItems)
};

} // namespace

const Engine::Sprite* SpriteCollectionByName::operator[](int index) const
{
    if (index < 0 || index >= ItemCount()) {
        Engine::Log::Error("Index Out of range in " + _name + " sprite collection");
        return nullptr;
    }
    // Null here too, with no error logged, when the item's icon was unknown at reading.
    return _spriteItems[static_cast<std::size_t>(index)].IconSprite();
}

const Engine::Sprite* SpriteCollectionByName::operator[](std::string_view spriteName) const
{
    // The scan stops at the first equal name, so a later duplicate is never reached, even when the
    // first one's icon is null.
    for (const SpriteData& item : _spriteItems) {
        if (item.SpriteName() == spriteName) {
            return item.IconSprite();
        }
    }
    Engine::Log::Error("sprite " + _name + " not in sprite collection");
    return nullptr;
}

Engine::Status SpriteCollectionByName::ReadJson(std::string_view text)
{
    NamedSprites read;
    if (Engine::Status status = Engine::Json::ReadInto(text, read); !status) {
        return status;
    }
    std::vector<SpriteData> items;
    items.reserve(read._spriteItems.size());
    for (const NamedSprite& named : read._spriteItems) {
        // For the pair "Bear" and "BearIcon", the library is asked for "BearIcon"; "Bear" is kept
        // for lookups.
        const Engine::Sprite* icon = Engine::SpriteLibrary::Shared().Find(named._iconSprite);
        if (icon == nullptr) {
            Engine::Log::WarningF("The sprite collection {0} gives {1} the unknown sprite {2}", _name,
                                  named._spriteName, named._iconSprite);
        }
        // Added even with a null icon, so positions match the asset's order.
        items.push_back(SpriteData{named._spriteName, icon});
    }
    // Replaces the old items in one step, after parsing has succeeded.
    _spriteItems = std::move(items);
    return Engine::Status::Success();
}

} // namespace Voskari::ResourceDomain::Data

// Known by name from the start, so a collection can list it before anyone has asked for one.
MORVESSA_DATA_OBJECT(Voskari::ResourceDomain::Data::SpriteCollectionByName);
