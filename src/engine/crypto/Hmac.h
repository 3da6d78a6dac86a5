// HMAC-SHA256 (RFC 2104 over SHA-256) and a comparison of secrets that takes the same time wherever the
// inputs differ. The key may have any length. Safe to call from any thread.
#pragma once

#include "engine/base/Bytes.h"

#include <array>
#include <cstdint>

namespace Engine::Crypto {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest HmacSha256(ByteSpan key, ByteSpan data);

// False for different lengths (the length itself is not treated as secret); otherwise compares every byte.
bool ConstantTimeEqual(ByteSpan a, ByteSpan b);

} // namespace Engine::Crypto
