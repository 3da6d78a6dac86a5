/*
 * Turns a language's packaged JSON file into a map from key to text. Read passes through
 * existence, loading, parsing and a shape check, and returns at the first step that fails with the
 * reason filled in.
 */
#include "game/systems/localization/LocalizationTable.h"

#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "game/systems/localization/LocalizationData.h"
#include "game/systems/localization/LocalizationSystem.h"

namespace Systems::Localization {

LocalizationTable::ReadResult LocalizationTable::Read(Common::Enums::ELanguage language)
{
    ReadResult result;
    const std::string path = LocalizationSystem::ResourcePath(language);
    if (!Engine::Resources::Exists(path)) {
        result.failure = Failure::NotFound;
        result.reason = "no file " + path;
        return result;
    }
    // Set ahead for the failures below and left so on success too; callers must test ok before
    // they look at failure.
    result.failure = Failure::Damaged;
    auto text = Engine::Resources::LoadText(path);
    if (!text) {
        result.reason = text.ErrorMessage();
        return result;
    }
    auto parsed = Engine::Json::Parse(*text);
    if (!parsed) {
        result.reason = parsed.ErrorMessage();
        return result;
    }
    const auto entries = parsed->is_object() ? parsed->find("Entries") : parsed->end();
    // An empty list passes this check and gives a valid table without texts.
    if (!parsed->is_object() || entries == parsed->end() || !entries->is_array()) {
        result.reason = "it holds no list of entries";
        return result;
    }
    LocalizationData data;
    Engine::Json::FromValue(*parsed, data);
    for (LocalizationEntry& entry : data.Entries) {
        if (!entry.Key.empty()) {
            // With "A" listed as "x" and later as "y", the table ends with "y". The strings can be
            // moved out because data is local.
            result.table._texts.insert_or_assign(std::move(entry.Key), std::move(entry.Value));
        }
    }
    result.ok = true;
    return result;
}

std::string LocalizationTable::Get(const std::string& key) const
{
    const auto found = _texts.find(key);
    return found != _texts.end() ? found->second : key;
}

const LocalizationTable& LocalizationTable::English()
{
    // The read happens once per run: if it fails, the empty table stays and Get answers with the
    // key from then on.
    static const LocalizationTable english = Read(Common::Enums::ELanguage::English).table;
    return english;
}

} // namespace Systems::Localization
