// AES in CBC mode with PKCS#7 padding (OpenSSL EVP underneath).
//
// The key length picks the variant: 16 bytes AES-128, 24 bytes AES-192, 32 bytes AES-256; the
// initialisation vector is one 16-byte block. Encryption always pads, so the cipher text is the plain
// length rounded up to the next multiple of 16, and a plain length that is already a multiple of 16 gains
// a whole block. Decryption fails on a wrong key or vector size, a cipher length that is not a positive
// multiple of 16, or bad padding; the error text says which. Safe to call from any thread.
#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"

namespace Engine::Crypto {

Result<Bytes> AesCbcEncrypt(ByteSpan key, ByteSpan iv, ByteSpan plain);
Result<Bytes> AesCbcDecrypt(ByteSpan key, ByteSpan iv, ByteSpan cipher);

} // namespace Engine::Crypto
