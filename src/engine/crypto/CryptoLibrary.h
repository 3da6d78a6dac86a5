// Starts the cipher library before main. The library keeps error state for each thread that uses it and
// frees a thread's state when the thread ends only while the library is still up. Left to itself it
// starts on the first hash, which is usually on a worker after the worker pool was made, so at exit it
// shut down before the pool joined its workers and their state was never freed. Starting it during
// static initialisation orders its shutdown after the pool's. Every file of this folder that calls the
// library includes this header, so the start-up is linked in wherever the library is used.
#pragma once

#include <openssl/crypto.h>

namespace Engine::Crypto::Detail {

inline const bool CryptoLibraryStarted = OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr) == 1;

} // namespace Engine::Crypto::Detail
