#pragma once
// The checked envelope in front of every stored record. The serializer behind it is not built for hostile
// input, so a record reaches it only after the envelope's magic, format version, data format, length and
// checksum have all been checked, and only if its length is within the cap the caller allows.
//
// Layout, little-endian, 16 bytes: "DHRC", format version (u16), data format (u16), payload length (u32),
// CRC-32 of the payload (u32); then the payload.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// How a record's payload is encoded.
enum class RecordFormat : std::uint16_t { Binary = 0, JSON = 1 };

class RecordEnvelope {
public:
    static constexpr std::size_t HeaderSize = 16;
    static constexpr std::uint16_t FormatVersion = 1;
    static constexpr std::size_t DefaultMaxPayload = 1u << 20; // bytes; a full profile is a few kilobytes

    static std::string Wrap(RecordFormat format, std::string_view payload);

    // Checks the envelope. On success payload views into bytes; otherwise error says what failed.
    static bool Unwrap(std::string_view bytes, std::size_t maxPayload, RecordFormat& format, std::string_view& payload,
                       std::string& error);

    static std::uint32_t Crc32(std::string_view data);
};

} // namespace engine
