/*
 * Turns an environment setting or a built-in fallback into raw bytes. Key and IV differ only in
 * the variable, length and fallback they pass to Resolve, which does the checking. Nothing is
 * cached, so each call reads the environment again.
 */
#include "game/managements/core/StorageSecrets.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Managements::Core {

namespace {

// The defaults, chosen once. Saves written by any earlier build were keyed with these.
constexpr std::string_view DefaultKey = "Vq7Rk2Lx9Tm4Wz8Bn3Hc6Jp5";
constexpr std::string_view DefaultIV = "Ys4Gd8Fk1Nu6Ea3Q";

// Resolve returns the fallback unchecked, so a default of the wrong length must stop the build
// here.
static_assert(DefaultKey.size() == StorageSecrets::KeyLength);
static_assert(DefaultIV.size() == StorageSecrets::IVLength);

bool IsPrintableAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

Engine::Bytes ToBytes(std::string_view text)
{
    return Engine::Bytes(text.begin(), text.end());
}

} // namespace

Engine::Bytes StorageSecrets::Resolve(std::string_view variable, const char* configured, std::size_t length,
                                      std::string_view fallback)
{
    // Unset falls back silently. A variable set to an empty text goes on to the length check,
    // fails it and is reported.
    if (configured == nullptr) {
        return ToBytes(fallback);
    }
    const std::string_view value(configured);
    if (value.size() != length || !IsPrintableAscii(value)) {
        Engine::Log::WarningF(
            "{0} is set but is not {1} printable ASCII characters; using the built-in value", variable,
            length);
        return ToBytes(fallback);
    }
    return ToBytes(value);
}

Engine::Bytes StorageSecrets::Key()
{
    return Resolve(KeyVariable, std::getenv(std::string(KeyVariable).c_str()), KeyLength, DefaultKey);
}

Engine::Bytes StorageSecrets::IV()
{
    return Resolve(IVVariable, std::getenv(std::string(IVVariable).c_str()), IVLength, DefaultIV);
}

} // namespace Managements::Core
