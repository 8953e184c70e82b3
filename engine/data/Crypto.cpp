/*
 * Wraps OpenSSL's EVP calls so that bytes go in as views and come out as strings. Digests and
 * base64 take a single call, while a cipher uses one Aes object per message: the constructor sets
 * key and nonce, then Run transforms the whole input. In GCM the tag has a fixed place in that
 * order, read after Run when sealing and set before it when unsealing. Rejected cipher text or
 * base64 comes back as an empty optional, whereas a failed setup throws.
 */
#include "engine/data/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cctype>
#include <memory>
#include <stdexcept>

namespace {

// GCM's default nonce length in OpenSSL, so the Aes constructor needs no call to set it.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}
int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Require(int result) {
    if (result != 1) throw std::runtime_error("the cryptographic library failed");
}

// One pass of AES over one message.
class Aes {
public:
    // The order matters: the values 0 and 1 go to OpenSSL as its decrypt and encrypt flag.
    enum class Direction { Decrypt, Encrypt };

    Aes(const char* mode, Direction direction, std::string_view key, std::string_view nonce = {}) {
        // A 32-byte key gives "AES-256-GCM". A 20-byte key gives "AES-160-GCM", which OpenSSL does
        // not know, so the lookup doubles as the length check.
        const std::string name = "AES-" + std::to_string(key.size() * 8) + "-" + mode;
        const EVP_CIPHER* cipher = EVP_get_cipherbyname(name.c_str());
        if (!cipher) throw std::invalid_argument("an AES key has 16, 24 or 32 bytes");
        Require(EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(nonce), static_cast<int>(direction)));
    }

    std::optional<std::string> Run(std::string_view input) {
        // Padding can add a full block: in ECB mode 16 bytes encrypt to 32.
        std::string output(input.size() + 2 * EVP_MAX_BLOCK_LENGTH, '\0');
        int body = 0;
        int tail = 0;
        if (!input.empty()) Require(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)));
        // When decrypting, this step checks the padding in ECB and the tag in GCM. Bytes already
        // decrypted into output are dropped if it fails, so no caller sees them.
        if (EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) != 1) return std::nullopt;
        output.resize(body + tail);
        return output;
    }

    std::string Tag() {
        std::string tag(kTagSize, '\0');
        Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_GET_TAG, kTagSize, tag.data()));
        return tag;
    }
    void ExpectTag(std::string tag) {
        Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_SET_TAG, kTagSize, tag.data()));
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr));
    return digest;
}

}  // namespace

std::string Crypto::Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}

std::string Crypto::Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string Crypto::Hex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
    return text;
}

std::string Crypto::ToBase64(std::string_view bytes) {
    // EVP_EncodeBlock ends its text with a zero byte, hence the extra one, which the resize cuts
    // off. For 4 bytes this makes 2 * 4 + 1 = 9, then 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> Crypto::FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
    // In "TQ==" the last other character is at 1, so padding is 2. For "====" npos + 1 is 0, so
    // padding is 4 and the next test refuses it.
    const std::size_t padding = digits.size() - (digits.find_last_not_of('=') + 1);
    if (digits.size() % 4 != 0 || padding > 2 || digits.find('=') < digits.size() - padding) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" gives 3, of which the resize keeps 1.
    if (EVP_DecodeBlock(Out(bytes), In(digits), Length(digits)) != Length(bytes)) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Crypto::RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), Length(bytes)));
    return bytes;
}

std::string Crypto::EncryptAesEcb(std::string_view plain, std::string_view key) {
    return Aes("ECB", Aes::Direction::Encrypt, key).Run(plain).value();
}

std::optional<std::string> Crypto::DecryptAesEcb(std::string_view cipher, std::string_view key) {
    return Aes("ECB", Aes::Direction::Decrypt, key).Run(cipher);
}

std::string Crypto::Seal(std::string_view plain, std::string_view key) {
    const std::string nonce = RandomBytes(kNonceSize);
    Aes aes("GCM", Aes::Direction::Encrypt, key, nonce);
    const std::string cipher = aes.Run(plain).value();
    // Unseal relies on this layout. An empty text seals to 12 + 16 = 28 bytes, the least that
    // Unseal accepts.
    return nonce + aes.Tag() + cipher;
}

std::optional<std::string> Crypto::Unseal(std::string_view sealed, std::string_view key) {
    if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
    Aes aes("GCM", Aes::Direction::Decrypt, key, sealed.substr(0, kNonceSize));
    aes.ExpectTag(std::string(sealed.substr(kNonceSize, kTagSize)));
    return aes.Run(sealed.substr(kNonceSize + kTagSize));
}
