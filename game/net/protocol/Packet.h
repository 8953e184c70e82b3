#pragma once

#include <optional>
#include <stdexcept>
#include <string>

// Bytes on their way out, and how many of them have been written.
struct Packet {
    explicit Packet(std::optional<std::string> payload) {
        if (!payload) throw std::invalid_argument("payload");
        Payload = *std::move(payload);
    }

    bool IsSent() const { return SentSize == Payload.size(); }

    std::size_t SentSize = 0;
    std::string Payload;
};
