// LocalizationTable: the texts of one language file, by key. Read reads the file of a language from the
// packaged resources; it fails (with the reason) when the file is missing, unreadable, not JSON, or has no
// list under "Entries". A later entry of a key replaces an earlier one; an entry without a key is ignored.
//
// English() is the English file, read once on first use (empty when it cannot be read); it is where a
// label takes its text when no localization service is there. Main thread.
#pragma once

#include "engine/base/Result.h"
#include "game/common/enums/ELanguage.h"

#include <string>
#include <unordered_map>

namespace Systems::Localization {

class LocalizationTable
{
public:
    // Why a file could not be read.
    enum class Failure
    {
        NotFound,
        Damaged,
    };

    struct ReadResult;

    static ReadResult Read(Common::Enums::ELanguage language);

    bool Contains(const std::string& key) const { return _texts.find(key) != _texts.end(); }
    // The key's text, or the key itself.
    std::string Get(const std::string& key) const;
    const std::unordered_map<std::string, std::string>& Texts() const { return _texts; }

    static const LocalizationTable& English();

private:
    std::unordered_map<std::string, std::string> _texts;
};

struct LocalizationTable::ReadResult
{
    bool ok = false;
    LocalizationTable table;
    Failure failure = Failure::NotFound;
    std::string reason;
};

} // namespace Systems::Localization
