#pragma once
// Encodes and decodes a record with cereal in binary or JSON text, inside the checked envelope. The record
// type lists its fields once, in `template <class A> void serialize(A&)`, with cereal::make_nvp names; the
// fields are written at the top level of the archive, so a JSON record reads as one plain object.
// Decoding never throws: a failure of any kind gives false and the cause.
#include <exception>
#include <sstream>
#include <string>
#include <string_view>

#include <cereal/archives/binary.hpp>
#include <cereal/archives/json.hpp>

#include "engine/storage/CappedBinaryInputArchive.h"
#include "engine/storage/RecordEnvelope.h"

namespace engine {

class RecordArchive {
public:
    static constexpr int MaxJsonNesting = 32; // the records are a few levels deep; more is damage

    template <class T>
    static std::string Encode(T& record, RecordFormat format)
    {
        std::ostringstream out(std::ios::binary);
        if (format == RecordFormat::Binary) {
            cereal::BinaryOutputArchive archive(out);
            record.serialize(archive);
        } else {
            cereal::JSONOutputArchive archive(out, cereal::JSONOutputArchive::Options::Default());
            record.serialize(archive);
        } // the JSON archive closes its object when it goes out of scope
        return RecordEnvelope::Wrap(format, out.str());
    }

    template <class T>
    static bool Decode(std::string_view bytes, T& record, std::string& error,
                       std::size_t maxPayload = RecordEnvelope::DefaultMaxPayload)
    {
        RecordFormat format = RecordFormat::Binary;
        std::string_view payload;
        if (!RecordEnvelope::Unwrap(bytes, maxPayload, format, payload, error))
            return false;
        try {
            if (format == RecordFormat::Binary) {
                CappedBinaryInputArchive archive(payload);
                record.serialize(archive);
                if (archive.Remaining() != 0) {
                    error = std::to_string(archive.Remaining()) + " bytes are left over after the record";
                    return false;
                }
            } else {
                // The JSON reader recurses per level; a deep nest would take the stack with it.
                if (!NestingWithin(payload, MaxJsonNesting)) {
                    error = "the JSON text nests deeper than " + std::to_string(MaxJsonNesting) + " levels";
                    return false;
                }
                std::istringstream in{std::string(payload)};
                cereal::JSONInputArchive archive(in);
                record.serialize(archive);
            }
        } catch (const std::exception& e) {
            error = std::string("the record cannot be decoded: ") + e.what();
            return false;
        }
        return true;
    }

    // Whether JSON text opens no more than maxDepth arrays and objects inside each other.
    static bool NestingWithin(std::string_view text, int maxDepth);
};

} // namespace engine
