#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Digests, ciphers and encodings. Bytes travel in strings.
namespace Crypto {

// The 16 bytes of the digest.
std::string Md5(std::string_view bytes);
// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);
// Two lower-case digits a byte.
std::string Hex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
// White space is skipped. Nothing for any other text that is not base64.
std::optional<std::string> FromBase64(std::string_view text);

// Unguessable, whatever the game's seed.
std::string RandomBytes(std::size_t count);

// AES in ECB mode with PKCS#7 padding, for formats that prescribe it. The key has 16, 24 or 32 bytes; another length
// throws std::invalid_argument. Decrypting gives nothing when the length or the padding is wrong.
std::string EncryptAesEcb(std::string_view plain, std::string_view key);
std::optional<std::string> DecryptAesEcb(std::string_view cipher, std::string_view key);

// AES-GCM under a fresh nonce, for secrets of our own. Unsealing gives nothing for another key or changed bytes.
std::string Seal(std::string_view plain, std::string_view key);
std::optional<std::string> Unseal(std::string_view sealed, std::string_view key);

}  // namespace Crypto
