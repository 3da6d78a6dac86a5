// The language files: every language has every key the game shows, no text is empty, a translation fills
// the same "{n}" places as the English text, and the keys the content names (splash hints, notification
// texts, card texts) are all there.
#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "game/systems/localization/LocalizationSystem.h"
#include "game/systems/localization/LocalizationTable.h"

#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

using Common::Enums::ELanguage;
using Systems::Localization::LocalizationSystem;
using Systems::Localization::LocalizationTable;

// Gathers the distinct places of a text as a set, so a translation may reorder or repeat them:
// "{0} of {1}" and "{1}: {0}, {0}" both give {0} and {1}. Only letters and digits between the
// braces count, so "{}" and "{a b}" are not places.
std::set<std::string> Placeholders(const std::string& text)
{
    // Static, so the pattern is compiled once and not again for each text of each language.
    static const std::regex place(R"(\{[A-Za-z0-9]+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), place); it != std::sregex_iterator();
         ++it) {
        found.insert(it->str());
    }
    return found;
}

// Reads the three languages into a map. A failed read is reported but its table is still entered,
// so the lookup of English in the map finds an entry even then.
std::map<ELanguage, LocalizationTable> ReadAll()
{
    std::map<ELanguage, LocalizationTable> tables;
    for (const ELanguage language : {ELanguage::English, ELanguage::German, ELanguage::French}) {
        LocalizationTable::ReadResult read = LocalizationTable::Read(language);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so works
        // only in a void function.
        EXPECT_TRUE(read.ok) << LocalizationSystem::ResourcePath(language) << ": " << read.reason;
        tables.emplace(language, std::move(read.table));
    }
    return tables;
}

TEST(LocalizationContentTest, EveryLanguageHasEveryKeyWithATextThatFillsTheSamePlaces)
{
    const auto tables = ReadAll();
    // The union of the keys of all languages, not the English ones alone: a key found just in the
    // German file makes the English and French files fail.
    std::set<std::string> keys;
    for (const auto& [language, table] : tables) {
        for (const auto& [key, text] : table.Texts()) {
            keys.insert(key);
        }
    }
    // With no keys the loops below would check nothing and the test would pass.
    ASSERT_FALSE(keys.empty());
    const LocalizationTable& english = tables.at(ELanguage::English);
    for (const auto& [language, table] : tables) {
        const std::string file = LocalizationSystem::ResourcePath(language);
        for (const std::string& key : keys) {
            // A missing key ends the test at once, while empty texts and differing places are
            // collected over the whole run.
            ASSERT_TRUE(table.Contains(key)) << file << " lacks \"" << key << "\"";
            const std::string text = table.Get(key);
            EXPECT_FALSE(text.empty()) << file << ": \"" << key << "\" is empty";
            EXPECT_EQ(Placeholders(text), Placeholders(english.Get(key))) << file << ": \"" << key << "\"";
        }
    }
}

TEST(LocalizationContentTest, TheKeysTheContentNamesAreInTheLanguageFiles)
{
    // English alone is enough here, since the test above holds every language to the same keys.
    const LocalizationTable english = LocalizationTable::Read(ELanguage::English).table;
    std::vector<std::string> named;
    // Loads one asset and hands its parsed JSON to walk, which appends to named. A failed ASSERT
    // returns from this lambda only, so the next assets are still read.
    auto collect = [&named](const std::string& asset, const auto& walk) {
        auto text = Engine::Resources::LoadText(asset);
        ASSERT_TRUE(text) << asset << ": " << text.ErrorMessage();
        walk(Engine::Json::Value::parse(*text));
    };
    collect("data/SplashHints.json", [&named](const Engine::Json::Value& json) {
        for (const auto& hint : json.at("_hints")) {
            named.push_back(hint.get<std::string>());
        }
    });
    collect("data/NotificationViewData.json", [&named](const Engine::Json::Value& json) {
        for (const auto& entry : json.at("_notificationDataViewItem")) {
            // The same field name stands at two levels: the outer list holds groups, and each
            // group holds its items under that name again.
            for (const auto& item : entry.at("_notificationDataViewItem")) {
                named.push_back(item.at("_notificationTitle").get<std::string>());
                named.push_back(item.at("_notificationContext").get<std::string>());
            }
        }
    });
    collect("data/AbilityDataCollection.json", [&named](const Engine::Json::Value& json) {
        for (const char* list : {"TileDatas", "PerkDatas", "StatDatas"}) {
            for (const auto& card : json.at(list)) {
                named.push_back(card.at("data").at("Title").get<std::string>());
                named.push_back(card.at("data").at("Description").get<std::string>());
            }
        }
    });
    ASSERT_FALSE(named.empty());
    for (const std::string& key : named) {
        EXPECT_TRUE(english.Contains(key)) << "\"" << key << "\" is named by the content but has no text";
    }
}

} // namespace
