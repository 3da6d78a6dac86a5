// A language file: {"Entries":[{"Key":"...","Value":"..."}, ...]}, one per language, at
// "localization/Localization_<English|German|French>.json" in the packaged resources.
#pragma once

#include "engine/json/Json.h"

#include <string>
#include <vector>

namespace Systems::Localization {

struct LocalizationEntry
{
    std::string Key;
    std::string Value;

    MORVESSA_JSON_FIELDS(Key, Value)
};

struct LocalizationData
{
    std::vector<LocalizationEntry> Entries;

    MORVESSA_JSON_FIELDS(Entries)
};

} // namespace Systems::Localization
