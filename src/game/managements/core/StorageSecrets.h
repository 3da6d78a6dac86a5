// StorageSecrets: the storage key and initialisation vector, read from the environment.
//
// The key (24 ASCII characters, so AES-192) keys the integrity hash of every saved-model file and the
// cipher of encrypted models; the vector (16 ASCII characters, one AES block) is the cipher's IV. They are
// a setting, not code:
//
//   MORVESSA_STORAGE_KEY   24 printable ASCII characters
//   MORVESSA_STORAGE_IV    16 printable ASCII characters
//
// When a variable is unset, the built-in default of this file is used; every build that must read the
// same saves keeps the same two defaults, and changing either one makes existing saves unreadable (they
// are then kept aside as damaged copies and the game starts fresh). A variable of the wrong length or with
// other characters is ignored with a warning that names the variable, never its value. Neither value is
// ever logged or shown.
#pragma once

#include "engine/base/Bytes.h"

#include <string_view>

namespace Managements::Core {

class StorageSecrets
{
public:
    static constexpr std::string_view KeyVariable = "MORVESSA_STORAGE_KEY";
    static constexpr std::string_view IVVariable = "MORVESSA_STORAGE_IV";
    static constexpr std::size_t KeyLength = 24;
    static constexpr std::size_t IVLength = 16;

    // The ASCII bytes of the configured key, else of the default.
    static Engine::Bytes Key();
    // The ASCII bytes of the configured initialisation vector, else of the default.
    static Engine::Bytes IV();

    // The bytes of `configured` when it is exactly `length` printable ASCII characters, else of
    // `fallback`. A null `configured` means unset; anything else rejected is reported under `variable`.
    static Engine::Bytes Resolve(std::string_view variable, const char* configured, std::size_t length,
                                 std::string_view fallback);
};

} // namespace Managements::Core
