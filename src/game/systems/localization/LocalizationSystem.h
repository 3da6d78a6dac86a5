// LocalizationSystem: ILocalization over one language file per language in the packaged resources
// ("localization/Localization_<name>.json", the name being the ELanguage name).
//
// The constructor loads the language kept in the preference "Language" (English when absent, and when the
// stored value names no language). A language becomes current only when its file is found and parses as a
// language file (an object whose "Entries" is a list); the entries go into a new table (a later entry of a
// key replaces an earlier one) that then replaces the old one. A file that is missing ("Localization file
// not found for <name>") or damaged (a parse error naming it) leaves the current language and its table as
// they are: English at first, or no table at all when even English cannot be read, in which case every
// lookup gives its key.
//
// ChangeLanguage switches (as above), broadcasts OnLanguageChanged with the new language, then stores it in
// the preference "Language" (written at once); a switch that fails announces and stores nothing.
// Main thread.
#pragma once

#include "game/common/enums/ELanguage.h"
#include "game/systems/localization/ILocalization.h"
#include "game/systems/localization/LocalizationTable.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"

#include <set>
#include <string>
#include <string_view>

namespace Systems::Localization {

class LocalizationSystem final : public ILocalization
{
public:
    using ELanguage = Common::Enums::ELanguage;

    static constexpr std::string_view LANGUAGE_PREFERENCE = "Language";
    static constexpr std::string_view RESOURCE_PATH = "localization/Localization_{0}";

    explicit LocalizationSystem(Voskari::EventDomain::Abstraction::IEvent* event);

    std::string GetText(const std::string& key) override;
    void ChangeLanguage(ELanguage newLanguage) override;

    ELanguage CurrentLanguage() const override { return _currentLanguage; }
    // Whether the current language's table was read (false only when no language file could be read).
    bool HasTable() const { return _hasTable; }

    // The resource path of a language's file.
    static std::string ResourcePath(ELanguage language);

private:
    // True when the language is now current with its new table.
    bool LoadLanguage(ELanguage language);

    ELanguage _currentLanguage = ELanguage::English;
    LocalizationTable _table; // the _localizedText of the current language
    bool _hasTable = false;
    // Keys already reported missing in the current table.
    std::set<std::string, std::less<>> _reportedMissing;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;

    MORVESSA_CONSTRUCT(Voskari::EventDomain::Abstraction::IEvent);
};

} // namespace Systems::Localization
