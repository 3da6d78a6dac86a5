// SpriteLibrary: every named sprite and sprite collection, read from the JSON files of the sprites asset
// folder (assets/sprites/; README.md there describes the format).
//
// Shared() is the process's library, loaded from the asset folder's "sprites" directory the first time it
// is used. Lookups are by exact name and give null for an unknown name. Sprites and collections live as
// long as the library (the shared one: the whole run), so their addresses may be kept; loading more files
// adds to the library and never moves what is there. The first definition of a name wins; later ones, bad
// files and collection entries naming unknown sprites are reported as warnings (such an entry stays in
// its collection as a null slot, so indices do not shift).
#pragma once

#include "engine/base/Result.h"
#include "engine/ui/Sprite.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct SpriteCollection
{
    std::string name;
    std::vector<const Sprite*> sprites; // null for a name no file defines

    std::size_t Count() const { return sprites.size(); }
    // Null when the index is out of range.
    const Sprite* At(std::size_t index) const { return index < sprites.size() ? sprites[index] : nullptr; }
    // The first sprite of that name in the collection.
    const Sprite* Find(std::string_view name) const;
};

class SpriteLibrary
{
public:
    static SpriteLibrary& Shared();

    // Every *.json file of the folder, in file-name order. Fails only when the folder cannot be read.
    Status LoadFolder(const std::filesystem::path& folder);
    // One file's text; sourceName is used in messages. Fails when it is not a JSON object.
    Status LoadText(std::string_view text, std::string_view sourceName = "sprites");

    // Nothing for a name the library lacks; the first miss of each name is logged as a warning (a sprite
    // file that is missing or empty shows up so), an empty name never is.
    const Sprite* Find(std::string_view name) const;
    const SpriteCollection* FindCollection(std::string_view name) const;
    std::size_t SpriteCount() const { return _sprites.size(); }

    // Adds a sprite made in code (tests, generated content); false when the name is taken.
    bool Add(Sprite sprite);

private:
    struct ParsedFile;
    void Merge(std::vector<ParsedFile>& files);

    std::deque<Sprite> _sprites;
    std::deque<SpriteCollection> _collections;
    std::map<std::string, const Sprite*, std::less<>> _byName;
    std::map<std::string, const SpriteCollection*, std::less<>> _collectionsByName;
    mutable std::mutex _missedMutex;
    mutable std::set<std::string, std::less<>> _missed;
};

} // namespace Engine
