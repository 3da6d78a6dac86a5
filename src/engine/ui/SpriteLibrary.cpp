/*
 * Reads sprite descriptions from JSON and indexes them by name. Loading has two stages: Parse
 * turns each text into plain data without touching the library, then Merge adds the sprites and
 * resolves the collections' names to pointers. LoadFolder parses the whole folder before one
 * Merge, while LoadText does the same for a single text. The maps hold pointers into the two
 * deques, which own the objects, so entries are only ever appended.
 */
#include "engine/ui/SpriteLibrary.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/ui/ColorText.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <utility>

namespace Engine {

namespace {

using Json = nlohmann::json;

// The match is exact and case-sensitive: "roundRect" is known, "roundrect" gives nullopt and the
// caller keeps the default shape.
std::optional<SpriteShape> ShapeFromName(std::string_view name)
{
    static const std::pair<std::string_view, SpriteShape> shapes[] = {
        {"rect", SpriteShape::Rect},       {"roundRect", SpriteShape::RoundRect},
        {"circle", SpriteShape::Circle},   {"ring", SpriteShape::Ring},
        {"diamond", SpriteShape::Diamond}, {"triangle", SpriteShape::Triangle},
        {"star", SpriteShape::Star},
    };
    for (const auto& [text, shape] : shapes) {
        if (text == name) {
            return shape;
        }
    }
    return std::nullopt;
}

// What one text defines, before it enters the library. Collections still hold names here, since
// the sprites they refer to may come from a file that is not merged yet.
struct Parsed
{
    std::vector<Sprite> sprites;
    std::vector<std::pair<std::string, std::vector<std::string>>> collections;
};

// A missing key gives the fallback silently; a value that is not a string, or a string ParseColor
// rejects, gives it with a warning.
Color ColorField(const Json& item, const char* key, Color fallback, std::string_view source,
                 const std::string& name)
{
    const auto found = item.find(key);
    if (found == item.end()) {
        return fallback;
    }
    if (found->is_string()) {
        if (auto color = ParseColor(found->get<std::string>())) {
            return *color;
        }
    }
    Log::WarningF("{0}: sprite \"{1}\" has a {2} that is not a colour; using the default", source, name, key);
    return fallback;
}

Result<Parsed> Parse(std::string_view text, std::string_view source)
{
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check turns into a failed Result.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return Result<Parsed>::Fail(fmt::format("{0}: not a JSON object", source));
    }
    Parsed parsed;
    // Only a warning: such an object still parses successfully, as an empty result.
    if (!root.contains("sprites") && !root.contains("collections")) {
        Log::WarningF("{0}: holds no \"sprites\" and no \"collections\"", source);
    }
    if (const auto sprites = root.find("sprites"); sprites != root.end() && sprites->is_array()) {
        for (const Json& item : *sprites) {
            const auto name = item.is_object() ? item.find("name") : item.end();
            // The order of the tests matters: the iterator may be dereferenced only once the item
            // is known to be an object that has the key.
            if (!item.is_object() || name == item.end() || !name->is_string() ||
                name->get<std::string>().empty()) {
                Log::WarningF("{0}: a sprite without a name is skipped", source);
                continue;
            }
            Sprite sprite;
            sprite.name = name->get<std::string>();
            if (const auto shape = item.find("shape"); shape != item.end()) {
                const auto known =
                    shape->is_string() ? ShapeFromName(shape->get<std::string>()) : std::nullopt;
                if (known) {
                    sprite.shape = *known;
                } else {
                    Log::WarningF("{0}: sprite \"{1}\" has an unknown shape; drawn as a rect", source,
                                  sprite.name);
                }
            }
            sprite.color = ColorField(item, "color", Color::White(), source, sprite.name);
            sprite.glyphColor = ColorField(item, "glyphColor", Color::White(), source, sprite.name);
            if (const auto glyph = item.find("glyph"); glyph != item.end() && glyph->is_string()) {
                sprite.glyph = glyph->get<std::string>();
            }
            if (const auto size = item.find("size"); size != item.end()) {
                // Both numbers must be positive, or neither is used: [64, 0] leaves the sprite at
                // its default 100x100 instead of 64x100.
                if (size->is_array() && size->size() == 2 && (*size)[0].is_number() &&
                    (*size)[1].is_number() && (*size)[0].get<float>() > 0.0f &&
                    (*size)[1].get<float>() > 0.0f) {
                    sprite.width = (*size)[0].get<float>();
                    sprite.height = (*size)[1].get<float>();
                } else {
                    Log::WarningF("{0}: sprite \"{1}\" has a bad size; using 100x100", source, sprite.name);
                }
            }
            if (const auto ppu = item.find("pixelsPerUnit"); ppu != item.end()) {
                if (ppu->is_number() && ppu->get<float>() > 0.0f) {
                    sprite.pixelsPerUnit = ppu->get<float>();
                } else {
                    Log::WarningF("{0}: sprite \"{1}\" has a bad pixelsPerUnit; using 100", source,
                                  sprite.name);
                }
            }
            parsed.sprites.push_back(std::move(sprite));
        }
    }
    if (const auto collections = root.find("collections");
        collections != root.end() && collections->is_array()) {
        for (const Json& item : *collections) {
            const auto name = item.is_object() ? item.find("name") : item.end();
            const auto list = item.is_object() ? item.find("sprites") : item.end();
            // For an item that is not an object both iterators equal item.end(), so this test
            // rejects it as well.
            if (name == item.end() || !name->is_string() || list == item.end() || !list->is_array()) {
                Log::WarningF("{0}: a collection needs a name and a sprites list; skipped", source);
                continue;
            }
            std::vector<std::string> names;
            for (const Json& entry : *list) {
                // An entry that is not a string becomes an empty name to hold its place: ["a", 5,
                // "b"] gives "a", "", "b", and "b" keeps index 2.
                names.push_back(entry.is_string() ? entry.get<std::string>() : std::string());
            }
            parsed.collections.emplace_back(name->get<std::string>(), std::move(names));
        }
    }
    return parsed;
}

} // namespace

// Pairs the parsed data with its source name, so that Merge can say in its warnings which file a
// clash came from.
struct SpriteLibrary::ParsedFile
{
    std::string source;
    Parsed parsed;
};

const Sprite* SpriteCollection::Find(std::string_view name) const
{
    for (const Sprite* sprite : sprites) {
        // Slots of unknown sprites are null and have to be passed over here.
        if (sprite != nullptr && sprite->name == name) {
            return sprite;
        }
    }
    return nullptr;
}

SpriteLibrary& SpriteLibrary::Shared()
{
    static SpriteLibrary library;
    // The initializer of a static local runs once, even when several threads arrive together. It
    // uses the library directly, because calling Shared() from inside it would re-enter an
    // initialization still in progress. A failed load is logged and not tried again.
    static const bool loaded = [] {
        const std::filesystem::path folder = Resources::AssetFolder() / "sprites";
        if (Status status = library.LoadFolder(folder); !status) {
            Log::Warning(status.ErrorMessage());
        }
        return true;
    }();
    (void)loaded;
    return library;
}

bool SpriteLibrary::Add(Sprite sprite)
{
    if (sprite.name.empty() || _byName.contains(sprite.name)) {
        return false;
    }
    _sprites.push_back(std::move(sprite));
    // The name is read from the stored sprite because the parameter has been moved from. The
    // pointer stays valid as the library grows, since push_back on a deque does not move existing
    // elements; a vector would break it.
    _byName.emplace(_sprites.back().name, &_sprites.back());
    return true;
}

Status SpriteLibrary::LoadFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // The error_code overloads report failure through error instead of throwing. An error partway
    // through the listing also ends the loop, and the function then fails before anything is
    // merged.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".json") {
            files.push_back(it->path());
        }
    }
    if (error) {
        return Status::Fail(
            fmt::format("The sprite folder {0} cannot be read: {1}", folder.string(), error.message()));
    }
    // Directory order is unspecified. Sorting makes the winner of a duplicate name predictable:
    // with the same sprite in a.json and b.json, the one in a.json stays.
    std::sort(files.begin(), files.end());
    std::vector<ParsedFile> all;
    for (const auto& file : files) {
        std::ifstream stream(file, std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        const std::string source = file.filename().string();
        auto parsed = Parse(text.str(), source);
        if (!parsed) {
            // One bad file does not stop the others, whereas LoadText hands the same failure to
            // its caller.
            Log::Warning(parsed.ErrorMessage() + "; the file is skipped");
            continue;
        }
        all.push_back(ParsedFile{source, std::move(parsed.Value())});
    }
    Merge(all);
    return Status::Success();
}

Status SpriteLibrary::LoadText(std::string_view text, std::string_view sourceName)
{
    auto parsed = Parse(text, sourceName);
    if (!parsed) {
        return Status::Fail(parsed.ErrorMessage());
    }
    std::vector<ParsedFile> one;
    one.push_back(ParsedFile{std::string(sourceName), std::move(parsed.Value())});
    Merge(one);
    return Status::Success();
}

void SpriteLibrary::Merge(std::vector<ParsedFile>& files)
{
    // Sprites of every file first, so a collection may name a sprite of another file.
    for (ParsedFile& file : files) {
        for (Sprite& sprite : file.parsed.sprites) {
            // Copied first, because the sprite is moved into Add and the warning still needs its
            // name.
            const std::string name = sprite.name;
            // Parse drops sprites with empty names, so a false result here can only mean a
            // duplicate.
            if (!Add(std::move(sprite))) {
                Log::WarningF("{0}: sprite \"{1}\" is defined again; the first definition stays", file.source,
                              name);
            }
        }
    }
    for (ParsedFile& file : files) {
        for (auto& [name, names] : file.parsed.collections) {
            if (_collectionsByName.contains(name)) {
                Log::WarningF("{0}: collection \"{1}\" is defined again; the first definition stays",
                              file.source, name);
                continue;
            }
            SpriteCollection collection{name, {}};
            for (const std::string& entry : names) {
                // Find logs its own warning on the first miss of a name; the one below adds which
                // collection asked for it. For the empty placeholder of a non-string entry only
                // the one below appears.
                const Sprite* sprite = Find(entry);
                if (sprite == nullptr) {
                    Log::WarningF("{0}: collection \"{1}\" names the unknown sprite \"{2}\"", file.source,
                                  name, entry);
                }
                collection.sprites.push_back(sprite);
            }
            _collections.push_back(std::move(collection));
            _collectionsByName.emplace(name, &_collections.back());
        }
    }
}

const Sprite* SpriteLibrary::Find(std::string_view name) const
{
    const auto found = _byName.find(name);
    if (found != _byName.end()) {
        return found->second;
    }
    if (!name.empty()) {
        // Find is const yet records misses, hence the mutable set and its mutex. The lock covers
        // only that set; _byName is read without it, so sprites must not be added while other
        // threads look them up.
        std::lock_guard lock(_missedMutex);
        // insertion succeeds only for a name not seen before, which limits the warning to once per
        // name.
        if (_missed.emplace(name).second) {
            Log::WarningF("There is no sprite \"{0}\" in the sprite library; it is drawn without one", name);
        }
    }
    return nullptr;
}

const SpriteCollection* SpriteLibrary::FindCollection(std::string_view name) const
{
    const auto found = _collectionsByName.find(name);
    return found != _collectionsByName.end() ? found->second : nullptr;
}

} // namespace Engine
