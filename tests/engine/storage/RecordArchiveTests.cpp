#include "engine/storage/RecordArchive.h"

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

struct Sample {
    int Number = 0;
    bool Flag = false;
    std::string Text;
    std::vector<std::string> List;
    std::map<std::string, int> Map;

    template <class A>
    void serialize(A& ar)
    {
        ar(cereal::make_nvp("Number", Number), cereal::make_nvp("Flag", Flag), cereal::make_nvp("Text", Text),
           cereal::make_nvp("List", List), cereal::make_nvp("Map", Map));
    }
};

Sample Filled()
{
    Sample s;
    s.Number = -42;
    s.Flag = true;
    s.Text = "tier \"one\"\n";
    s.List = {"a", "", "ccc"};
    s.Map = {{"x", 1}, {"y", -2}};
    return s;
}

class RecordArchiveFormats : public ::testing::TestWithParam<RecordFormat> {};

TEST_P(RecordArchiveFormats, RoundTripsEveryField)
{
    Sample in = Filled();
    const std::string bytes = RecordArchive::Encode(in, GetParam());
    Sample out;
    std::string error;
    ASSERT_TRUE(RecordArchive::Decode(bytes, out, error)) << error;
    EXPECT_EQ(out.Number, in.Number);
    EXPECT_EQ(out.Flag, in.Flag);
    EXPECT_EQ(out.Text, in.Text);
    EXPECT_EQ(out.List, in.List);
    EXPECT_EQ(out.Map, in.Map);
}

INSTANTIATE_TEST_SUITE_P(BothFormats, RecordArchiveFormats, ::testing::Values(RecordFormat::Binary, RecordFormat::JSON),
                         [](const auto& info) { return info.param == engine::RecordFormat::Binary ? "Binary" : "JSON"; });

std::string Payload(std::string_view wrapped) { return std::string(wrapped.substr(RecordEnvelope::HeaderSize)); }

void PutU64(std::string& out, unsigned long long v)
{
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

struct Damage {
    const char* name;
    std::function<std::string(const std::string& good)> make;
    const char* causeFragment;
};

// Each damaged record is refused with a cause, and nothing throws or allocates what the record claims.
TEST(RecordArchive, RefusesDamagedAndHostileRecords)
{
    Sample sample = Filled();
    const std::string binary = RecordArchive::Encode(sample, RecordFormat::Binary);
    const std::string json = RecordArchive::Encode(sample, RecordFormat::JSON);
    const std::vector<Damage> cases = {
        {"empty", [](const std::string&) { return std::string(); }, "too short"},
        {"cut inside the header", [](const std::string& g) { return g.substr(0, 10); }, "too short"},
        {"cut inside the record", [](const std::string& g) { return g.substr(0, g.size() - 1); }, "file holds"},
        {"one flipped bit", [](const std::string& g) { std::string d = g; d[d.size() / 2] ^= 0x10; return d; }, "checksum"},
        {"another file", [](const std::string& g) { std::string d = g; d[0] = 'X'; return d; }, "record header"},
        {"a newer format", [](const std::string& g) { std::string d = g; d[4] = 2; return d; }, "format version 2"},
        {"an unknown data format", [](const std::string& g) { std::string d = g; d[6] = 7; return d; }, "data format 7"},
        {"a huge length", [](const std::string& g) { std::string d = g; std::memset(d.data() + 8, 0xFF, 4); return d; }, "allowed"},
        {"bytes after the record",
         [](const std::string& g) { return RecordEnvelope::Wrap(RecordFormat::Binary, Payload(g) + "!"); }, "left over"},
        {"a text claiming a terabyte",
         [](const std::string&) {
             std::string p(4, '\0'); // Number
             p.push_back('\0');      // Flag
             PutU64(p, 1ull << 40);  // Text's length
             p += "abc";
             return RecordEnvelope::Wrap(RecordFormat::Binary, p);
         },
         "bytes left"},
        {"a list claiming a billion entries",
         [](const std::string&) {
             std::string p(5, '\0');
             PutU64(p, 0); // empty Text
             PutU64(p, 1'000'000'000ull);
             return RecordEnvelope::Wrap(RecordFormat::Binary, p);
         },
         "bytes left"},
        {"a flag that is not 0 or 1",
         [](const std::string& g) {
             std::string p = Payload(g);
             p[4] = 7;
             return RecordEnvelope::Wrap(RecordFormat::Binary, p);
         },
         "not 0 or 1"},
        {"JSON nested a hundred thousand deep",
         [](const std::string&) { return RecordEnvelope::Wrap(RecordFormat::JSON, std::string(100000, '[') + std::string(100000, ']')); },
         "nests deeper"},
        {"JSON with a text where a number belongs",
         [&json](const std::string&) {
             std::string p = Payload(json);
             p.replace(p.find("-42"), 3, "\"x\"");
             return RecordEnvelope::Wrap(RecordFormat::JSON, p);
         },
         "cannot be decoded"},
        {"JSON without a field",
         [](const std::string&) { return RecordEnvelope::Wrap(RecordFormat::JSON, "{\"Number\": 1}"); }, "cannot be decoded"},
        {"not JSON at all", [](const std::string&) { return RecordEnvelope::Wrap(RecordFormat::JSON, "garbage"); }, "cannot be decoded"},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.name);
        Sample out;
        std::string error;
        EXPECT_FALSE(RecordArchive::Decode(damage.make(binary), out, error));
        EXPECT_NE(error.find(damage.causeFragment), std::string::npos) << error;
    }
}

TEST(RecordEnvelope, MatchesTheStandardCrc32)
{
    EXPECT_EQ(RecordEnvelope::Crc32("123456789"), 0xCBF43926u);
}

} // namespace
} // namespace engine
