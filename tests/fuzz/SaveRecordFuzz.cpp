// A profile's save file as the game reads it back, in one data format (FUZZ_RECORD_FORMAT, Binary or JSON).
// Each input is a whole stored file. It is decoded as it stands, so the envelope's checks meet hostile headers,
// and again with a valid envelope of the target's format around everything after the header, so every
// mutation of the payload reaches the decoder instead of stopping at the checksum. A record that decodes must
// survive being written in either format and read again unchanged: a save never loses what it read.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/RecordArchive.h"
#include "game/core/save/GameSave.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
using durnhold::GameSave;
using durnhold::ProfileEntity;
using durnhold::fuzz::Require;

constexpr engine::RecordFormat Format = engine::RecordFormat::FUZZ_RECORD_FORMAT;

bool SameProfile(const ProfileEntity& a, const ProfileEntity& b)
{
    return a.Name == b.Name && a.Id == b.Id && a.DustQuantity == b.DustQuantity && a.KeyQuantity == b.KeyQuantity
        && a.BoughtRelics == b.BoughtRelics && a.LastNoteKeys == b.LastNoteKeys && a.StartDungeonNames == b.StartDungeonNames
        && a.Tutorials == b.Tutorials && a.LockedGenerationRelics == b.LockedGenerationRelics
        && a.MetashopDialogsReaded == b.MetashopDialogsReaded && a.TurretsFound == b.TurretsFound && a.IsBossDeath == b.IsBossDeath
        && a.IsCoreFind == b.IsCoreFind && a.IsEndGame == b.IsEndGame && a.CurrentDifficulty == b.CurrentDifficulty && a.Stats == b.Stats;
}

bool SameRecord(const GameSave& a, const GameSave& b)
{
    return a.Version == b.Version && a.GameVersion == b.GameVersion && a.Level == b.Level && a.Timestamp == b.Timestamp
        && SameProfile(*a.Profile, *b.Profile);
}

void DecodeAndRewrite(std::string_view bytes)
{
    GameSave save;
    std::string error;
    if (!engine::RecordArchive::Decode(bytes, save, error)) {
        Require(!error.empty(), "a record that fails to decode says why");
        return;
    }
    engine::RecordFormat readAs = engine::RecordFormat::Binary;
    std::string_view payload;
    Require(engine::RecordEnvelope::Unwrap(bytes, engine::RecordEnvelope::DefaultMaxPayload, readAs, payload, error),
            "a record that decodes has a valid envelope");
    // A profile read in one format is written in whichever the file settings name now.
    for (const auto format : {engine::RecordFormat::Binary, engine::RecordFormat::JSON}) {
        GameSave once;
        GameSave twice;
        Require(engine::RecordArchive::Decode(engine::RecordArchive::Encode(save, format), once, error), "a record the game wrote decodes");
        // JSON holds only UTF-8: a text from a binary record comes back from JSON with U+FFFD for its bad bytes.
        if (format == engine::RecordFormat::Binary || readAs == engine::RecordFormat::JSON)
            Require(SameRecord(save, once), "a record reads back as it was written");
        Require(engine::RecordArchive::Decode(engine::RecordArchive::Encode(once, format), twice, error) && SameRecord(once, twice),
                "a record written again reads back the same");
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    DecodeAndRewrite(bytes);
    const std::string_view payload = size >= engine::RecordEnvelope::HeaderSize ? bytes.substr(engine::RecordEnvelope::HeaderSize) : bytes;
    DecodeAndRewrite(engine::RecordEnvelope::Wrap(Format, payload));
    return 0;
}
