/*
 * Keeps the texts of one current language and answers lookups from them. The constructor and
 * ChangeLanguage both go through LoadLanguage, which swaps in a new table after a successful read,
 * so GetText works on a complete table or on the empty one from before the first load.
 */
#include "game/systems/localization/LocalizationSystem.h"

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/common/extensions/EventExtension.h"

#include <fmt/format.h>

namespace Systems::Localization {

using Common::Enums::LanguageName;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;

LocalizationSystem::LocalizationSystem(Voskari::EventDomain::Abstraction::IEvent* event) : _event(event)
{
    Engine::Preferences& preferences = Engine::Preferences::Shared();
    ELanguage stored = ELanguage::English;
    if (preferences.HasKey(LANGUAGE_PREFERENCE)) {
        const int value = preferences.GetInt(LANGUAGE_PREFERENCE, 0);
        if (const auto language = Common::Enums::LanguageFromValue(value)) {
            stored = *language;
        } else {
            Engine::Log::WarningF("The stored language {0} is not one of the game's; English is used", value);
        }
    }
    // When English itself was the choice and failed, it is not read a second time; the table stays
    // empty.
    if (!LoadLanguage(stored) && stored != ELanguage::English) {
        LoadLanguage(ELanguage::English);
    }
}

std::string LocalizationSystem::ResourcePath(ELanguage language)
{
    return fmt::format(fmt::runtime(RESOURCE_PATH), LanguageName(language));
}

bool LocalizationSystem::LoadLanguage(ELanguage language)
{
    LocalizationTable::ReadResult read = LocalizationTable::Read(language);
    if (!read.ok) {
        if (read.failure == LocalizationTable::Failure::NotFound) {
            Engine::Log::ErrorF("Localization file not found for {0}", LanguageName(language));
        } else {
            Engine::Log::ErrorF("The localization file for {0} is damaged ({1}); the language stays {2}",
                                LanguageName(language), read.reason, LanguageName(_currentLanguage));
        }
        return false;
    }
    // No member has changed up to here, so a failed read keeps the old language whole. Clearing
    // _reportedMissing lets a key be warned about again for the new table.
    _currentLanguage = language;
    _table = std::move(read.table);
    _hasTable = true;
    _reportedMissing.clear();
    return true;
}

std::string LocalizationSystem::GetText(const std::string& key)
{
    // Contains is asked first because Get answers a miss with the key and so would hide it. A key
    // whose text is empty counts as found.
    if (_table.Contains(key)) {
        return _table.Get(key);
    }
    if (_reportedMissing.insert(key).second) {
        Engine::Log::Warning("Missing localization key: " + key);
    }
    return key;
}

void LocalizationSystem::ChangeLanguage(ELanguage newLanguage)
{
    if (!LoadLanguage(newLanguage)) {
        return;
    }
    // The new table is already in place, so a listener that looks up its text during the broadcast
    // gets the new language.
    EventExtension::BroadcastEvent<EEventType::OnLanguageChanged>(*_event, newLanguage);
    Engine::Preferences& preferences = Engine::Preferences::Shared();
    preferences.SetInt(LANGUAGE_PREFERENCE, static_cast<int>(newLanguage));
    // A failed save is only logged: the language stays switched for this run.
    if (auto saved = preferences.Save(); !saved) {
        Engine::Log::ErrorF("The language choice could not be saved: {0}", saved.ErrorMessage());
    }
}

} // namespace Systems::Localization
