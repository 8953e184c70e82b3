/*
 * Chains three helpers: digest, hexadecimal text, then upper case.
 */
#include "framework/services/utility/Ecryption.h"

#include "engine/data/Crypto.h"
#include "engine/data/Text.h"

std::string Corvane::Utility::Ecryption::MD5(std::string_view text) {
    return Text::Upper(Crypto::Hex(Crypto::Md5(text)));
}
