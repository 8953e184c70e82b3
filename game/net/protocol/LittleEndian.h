/*
 * Converts integers to and from little-endian bytes, whatever the machine's own order; T sets the
 * width.
 */
#pragma once

#include <boost/endian/conversion.hpp>
#include <string>
#include <string_view>

// Integers as the wire carries them.
namespace LittleEndian {

template <class T>
std::string Bytes(T value) {
    boost::endian::native_to_little_inplace(value);
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// An offset beyond the end throws; bytes missing at the end count as zero.
template <class T>
T Read(std::string_view bytes, std::size_t offset) {
    T value{};
    bytes.copy(reinterpret_cast<char*>(&value), sizeof value, offset);
    return boost::endian::little_to_native(value);
}

}  // namespace LittleEndian
