/*
 * Adds up a file's playing time by hopping from frame header to frame header without decoding
 * audio. The walk ends at the first bytes that are no usable layer III header, so a trailing tag
 * adds nothing.
 */
#include "engine/audio/Mp3.h"

#include <array>

namespace {

constexpr std::array kMpeg1Kilobits{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr std::array kMpeg2Kilobits{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
constexpr std::array kMpeg1SampleRates{44100, 48000, 32000, 0};
constexpr std::size_t kTagHeaderSize = 10;

}  // namespace

float Mp3Seconds(std::string_view bytes) {
    const auto byte = [bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    std::size_t at = 0;
    if (bytes.starts_with("ID3") && bytes.size() > kTagHeaderSize) {
        // The tag's length is stored with seven bits to a byte and leaves out the ten header
        // bytes: 0, 0, 2, 1 means 257, so frames start at 267.
        at = kTagHeaderSize + (byte(6) << 21 | byte(7) << 14 | byte(8) << 7 | byte(9));
    }

    double seconds = 0;
    // A layer III frame starts with eleven set bits, two bits of version, and the bits 01.
    while (at + 4 <= bytes.size() && byte(at) == 0xFF && (byte(at + 1) & 0xE6) == 0xE2) {
        const int version = byte(at + 1) >> 3 & 3;
        const bool mpeg1 = version == 3;
        const int kilobits = (mpeg1 ? kMpeg1Kilobits : kMpeg2Kilobits).at(byte(at + 2) >> 4);
        const int sampleRate = kMpeg1SampleRates.at(byte(at + 2) >> 2 & 3) / (mpeg1 ? 1 : version == 2 ? 2 : 4);
        // Also keeps the divisions below from dividing by zero.
        if (kilobits == 0 || sampleRate == 0) break;
        const int samples = mpeg1 ? 1152 : 576;
        seconds += static_cast<double>(samples) / sampleRate;
        // At 128 kbit/s and 44100 Hz a frame takes 144 * 128000 / 44100 = 417 bytes, plus one when
        // the padding bit is set.
        at += samples / 8 * kilobits * 1000 / sampleRate + (byte(at + 2) >> 1 & 1);
    }
    return static_cast<float>(seconds);
}
