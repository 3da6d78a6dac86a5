// ILocalization: the game's texts by key, in the chosen language.
//   GetText         the text of a key in the current language; a key the language lacks gives the key
//                   itself (and a warning, once per key and language)
//   ChangeLanguage  switches to a language, announces OnLanguageChanged and remembers the choice; a
//                   language whose file is missing or damaged is not switched to (see LocalizationSystem)
//   CurrentLanguage the language the texts are in
// Main thread.
#pragma once

#include "game/common/enums/ELanguage.h"

#include <string>

namespace Systems::Localization {

class ILocalization
{
public:
    virtual ~ILocalization() = default;

    // The texts used where none were given (see Voskari::DependencyInjection::OptionalService): a key gives
    // itself, the language is English and cannot change, and it says once in the log that the texts are
    // missing.
    static ILocalization& Null();

    virtual std::string GetText(const std::string& key) = 0;
    virtual void ChangeLanguage(Common::Enums::ELanguage newLanguage) = 0;
    virtual Common::Enums::ELanguage CurrentLanguage() const = 0;
};

} // namespace Systems::Localization
