/*
 * Frames a payload behind a fixed header and, on the way back, refuses bytes whose header or
 * checksum disagrees with the content. Wrap and Unwrap share the byte order and the CRC table but
 * spell out the field offsets separately, so a layout change has to be made in both.
 */
#include "engine/storage/RecordEnvelope.h"

#include <array>

namespace engine {
namespace {
// Four characters without a terminating NUL, hence the explicit sizeof wherever it is used.
constexpr char Magic[4] = {'D', 'H', 'R', 'C'};

// Entry i is the CRC remainder of the single byte i, lowest bit first. For i = 128, seven shifts
// bring the bit down to 1 and the eighth step gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> MakeCrcTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto CrcTable = MakeCrcTable();

void PutU16(std::string& out, std::uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void PutU32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
// The caller must have checked that at + count lies within bytes; count is at most 4. Without the
// unsigned char cast, a byte of 0xFF could sign-extend and set all higher bits.
std::uint32_t GetU(std::string_view bytes, std::size_t at, int count)
{
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)])) << (8 * i);
    return v;
}
} // namespace

std::uint32_t RecordEnvelope::Crc32(std::string_view data)
{
    // Starts from all ones and inverts at the end, as standard CRC-32 does; empty data gives 0.
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : data)
        c = CrcTable[(c ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string RecordEnvelope::Wrap(RecordFormat format, std::string_view payload)
{
    std::string out;
    out.reserve(HeaderSize + payload.size());
    out.append(Magic, sizeof(Magic));
    PutU16(out, FormatVersion);
    PutU16(out, static_cast<std::uint16_t>(format));
    PutU32(out, static_cast<std::uint32_t>(payload.size()));
    PutU32(out, Crc32(payload));
    out.append(payload);
    return out;
}

bool RecordEnvelope::Unwrap(std::string_view bytes, std::size_t maxPayload, RecordFormat& format, std::string_view& payload,
                            std::string& error)
{
    // Has to come first: the header reads below and the subtraction from bytes.size() rely on at
    // least HeaderSize bytes.
    if (bytes.size() < HeaderSize) {
        error = "the file is too short to hold a record (" + std::to_string(bytes.size()) + " bytes)";
        return false;
    }
    if (bytes.substr(0, sizeof(Magic)) != std::string_view(Magic, sizeof(Magic))) {
        error = "the file does not start with a record header";
        return false;
    }
    const std::uint32_t version = GetU(bytes, 4, 2);
    if (version != FormatVersion) {
        error = "the record has format version " + std::to_string(version) + ", this game reads version " + std::to_string(FormatVersion);
        return false;
    }
    const std::uint32_t dataFormat = GetU(bytes, 6, 2);
    if (dataFormat != static_cast<std::uint32_t>(RecordFormat::Binary) && dataFormat != static_cast<std::uint32_t>(RecordFormat::JSON)) {
        error = "the record has an unknown data format " + std::to_string(dataFormat);
        return false;
    }
    const std::uint32_t length = GetU(bytes, 8, 4);
    if (length > maxPayload) {
        error = "the record claims " + std::to_string(length) + " bytes, more than the " + std::to_string(maxPayload) + " allowed";
        return false;
    }
    // Exact equality refuses both truncated files and trailing bytes: a 20-byte file must claim 4.
    if (bytes.size() - HeaderSize != length) {
        error = "the record claims " + std::to_string(length) + " bytes but the file holds " + std::to_string(bytes.size() - HeaderSize);
        return false;
    }
    const std::string_view body = bytes.substr(HeaderSize);
    if (Crc32(body) != GetU(bytes, 12, 4)) {
        error = "the record's checksum does not match its content";
        return false;
    }
    // The outputs are assigned only after every check, so a failed call leaves format and payload
    // untouched.
    format = static_cast<RecordFormat>(dataFormat);
    payload = body;
    return true;
}

} // namespace engine
