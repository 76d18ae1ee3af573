/*
 * Tests how RecordArchive encodes a struct to bytes and decodes it again, in a binary and a JSON
 * form that share one envelope with a header and checksum. One sample record feeds the tests: it
 * is round-tripped, then damaged or rebuilt by hand to reach a chosen stage of decoding. Damage to
 * the raw bytes is meant to stop at the envelope, while payloads wrapped afresh pass it and test
 * the decoder behind it. Refusals are matched by a fragment of their error text, so rewording a
 * message in the engine can break these tests.
 */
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

// The order in serialize fixes the binary layout that the hand-built payloads below depend on:
// Number takes bytes 0 to 3, Flag byte 4, and Text starts at byte 5 with an 8-byte length. Moving
// or resizing a field means changing those payloads and the expected JSON layout too.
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
    // The explicit length of 15 keeps the NUL and the "two" after it; without it the string would
    // end at the NUL with 11 characters.
    s.Text = std::string("tier \"one\"\n\0two", 15); // an embedded NUL was cut by the JSON reader
    // The empty middle entry checks that a zero-length text still counts as an entry.
    s.List = {"a", "", "ccc"};
    s.Map = {{"x", 1}, {"y", -2}};
    return s;
}

// Each test of this suite runs once per format, and the generator below names the runs Binary and
// JSON.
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

// Cuts the envelope header off and leaves the bare payload, which tests edit and wrap again. The
// input must be at least HeaderSize long, since substr throws when the start lies past the end.
std::string Payload(std::string_view wrapped) { return std::string(wrapped.substr(RecordEnvelope::HeaderSize)); }

// Appends v as eight bytes, lowest first, the way the binary payload stores lengths. For example,
// 1'000'000'000 is 0x3B9ACA00 and becomes 00 CA 9A 3B followed by four zero bytes.
void PutU64(std::string& out, unsigned long long v)
{
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// One refusal case: make receives the good binary record and returns the bytes to decode, though
// some cases ignore it and build their own. The error must contain causeFragment, which proves
// that the record was refused for the intended reason and not by an earlier check.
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
    // The first cases edit the wrapped bytes in place: byte 0 belongs to the header's opening
    // mark, byte 4 to the format version, byte 6 to the data format, and bytes 8 to 11 to the
    // length. From "bytes after the record" on, the cases call Wrap on the altered payload,
    // because a stale checksum or length would otherwise stop them before the decoder sees the
    // fault.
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
             // Sixteen bytes in total: 4 for Number, 1 for Flag, 8 for a length of 2^40, and then
             // only 3 of text. The length has to be compared with the bytes left before room is
             // made for it.
             std::string p(4, '\0'); // Number
             p.push_back('\0');      // Flag
             PutU64(p, 1ull << 40);  // Text's length
             p += "abc";
             return RecordEnvelope::Wrap(RecordFormat::Binary, p);
         },
         "bytes left"},
        {"a list claiming a billion entries",
         [](const std::string&) {
             // Five zero bytes cover Number and Flag. After the empty Text comes the list's count,
             // with nothing behind it, so even the first entry cannot be read.
             std::string p(5, '\0');
             PutU64(p, 0); // empty Text
             PutU64(p, 1'000'000'000ull);
             return RecordEnvelope::Wrap(RecordFormat::Binary, p);
         },
         "bytes left"},
        {"a flag that is not 0 or 1",
         [](const std::string& g) {
             // Byte 4 is the Flag, right after the four bytes of Number. A bool holding anything
             // but 0 or 1 is not a valid value in C++, so the byte has to be checked before it
             // becomes one.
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
             // The argument is the binary record, so this case captures the JSON one instead.
             // Number's -42 is the only such text in the sample, and the edit turns it into
             // "Number": "x", which is valid JSON of the wrong type.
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
        // Each case starts from the untouched binary record and a new output, so no case can
        // affect the next.
        EXPECT_FALSE(RecordArchive::Decode(damage.make(binary), out, error));
        EXPECT_NE(error.find(damage.causeFragment), std::string::npos) << error;
    }
}

// The JSON reader before nlohmann-json read out of bounds on crafted numbers. Every crafted payload here has a
// valid envelope; each must be refused with a cause that says what is wrong, never crash or be half read.
TEST(RecordArchive, RefusesCraftedJsonPayloadsBehindAValidEnvelope)
{
    // Gives the payload a matching header, so that a refusal must come from the JSON decoder and
    // not from the envelope.
    const auto wrap = [](std::string payload) { return RecordEnvelope::Wrap(RecordFormat::JSON, payload); };
    // A good record with one field's text replaced.
    const auto with = [](const std::string& field, const std::string& value) {
        // Builds an object with the five fields in order and puts value in place of the named
        // field's text. It is inserted raw, so it may be broken JSON: with("Number", "1e") begins
        // {"Number": 1e, "Flag": true. The size test leaves out the comma before the first field,
        // when only the brace is there.
        const std::pair<const char*, const char*> fields[] = {
            {"Number", "1"}, {"Flag", "true"}, {"Text", "\"t\""}, {"List", "[\"a\"]"}, {"Map", R"([{"key": "x", "value": 1}])"}};
        std::string out = "{";
        for (const auto& [name, text] : fields)
            out += (out.size() > 1 ? ", \"" : "\"") + std::string(name) + "\": " + (name == field ? value : text);
        return out + "}";
    };
    // The limits are tested from both sides. 2^64 does not fit a 64-bit integer yet still earns
    // the range message, while 1e400 exceeds a double and is an overflow. 1.0 is refused although
    // its value is whole. Twenty nested lists pass the depth check and fail on the entry's type,
    // but forty are refused for depth. Paths such as List[1] and Map[0].key must lead to the exact
    // entry.
    const std::vector<std::pair<std::string, const char*>> cases = {
        // numbers
        {with("Number", "5000000000"), "field 'Number': expected an integer from -2147483648 to 2147483647, got 5000000000"},
        {with("Number", "-2147483649"), "field 'Number': expected an integer from -2147483648 to 2147483647, got -2147483649"},
        {with("Number", "18446744073709551616"), "field 'Number': expected an integer from"},
        {with("Number", std::string(100000, '9')), "number overflow"},
        {with("Number", "1e400"), "number overflow"},
        {with("Number", "-1e400"), "number overflow"},
        {with("Number", "0." + std::string(100000, '0') + "1e-400"), "field 'Number': expected an integer from"},
        {with("Number", "1.0"), "field 'Number': expected an integer from -2147483648 to 2147483647, got 1.0"},
        {with("Number", "1e"), "not valid JSON"},
        {with("Number", "-"), "not valid JSON"},
        {with("Number", "01"), "not valid JSON"},
        {with("Number", "NaN"), "not valid JSON"},
        {with("Number", "0x10"), "not valid JSON"},
        // wrong types
        {with("Number", "\"7\""), "field 'Number': expected an integer from -2147483648 to 2147483647, got a text"},
        {with("Number", "null"), "got null"},
        {with("Flag", "1"), "field 'Flag': expected true or false, got 1"},
        {with("Text", "[\"t\"]"), "field 'Text': expected a text, got a list"},
        {with("List", "\"a\""), "field 'List': expected a list, got a text"},
        {with("List", "[\"a\", 2]"), "field 'List[1]': expected a text, got 2"},
        {with("Map", R"({"x": 1})"), "field 'Map': expected a list of {\"key\", \"value\"} entries, got an object"},
        {with("Map", R"([{"key": "x"}])"), "field 'Map[0]': expected an object with \"key\" and \"value\""},
        {with("Map", R"([{"key": 1, "value": 1}])"), "field 'Map[0].key': expected a text, got 1"},
        {with("Map", R"([{"key": "x", "value": 1e10}])"), "field 'Map[0].value': expected an integer from"},
        {R"({"Number": 1, "Flag": true, "Text": "t", "List": []})", "field 'Map': missing"},
        {"[1, 2]", "the JSON text is a list, not an object"},
        {"\"text\"", "the JSON text is a text, not an object"},
        // nesting
        {with("List", std::string(40, '[') + std::string(40, ']')), "nests deeper"},
        {with("List", std::string(20, '[') + std::string(20, ']')), "field 'List[0]': expected a text, got a list"},
        {std::string(1 << 19, '[') + std::string(1 << 19, ']'), "nests deeper"},
        // texts and bytes
        {with("Text", "\"\xff\xfe\""), "not valid JSON"},
        {with("Text", "\"\\ud800\""), "not valid JSON"},
        {with("Text", "\"a\nb\""), "not valid JSON"},
        {with("Text", "\"\\u00\""), "not valid JSON"},
        {with("Flag", "true") + "garbage", "not valid JSON"},
        {"", "not valid JSON"},
        {std::string("{\0}", 3), "not valid JSON"},
    };
    for (const auto& [payload, cause] : cases) {
        // Some payloads are as long as a mebibyte, so the trace and the printed error are cut
        // short.
        SCOPED_TRACE(payload.substr(0, 200));
        Sample out;
        std::string error;
        EXPECT_FALSE(RecordArchive::Decode(wrap(payload), out, error));
        EXPECT_NE(error.find(cause), std::string::npos) << error.substr(0, 400);
        // This must also hold for the number of 100000 digits, so the message may not quote a bad
        // value at full length.
        EXPECT_LT(error.size(), 400u) << "the cause goes into one log line";
    }

    // Every cut of a good record is refused too.
    Sample sample = Filled();
    const std::string good = Payload(RecordArchive::Encode(sample, RecordFormat::JSON));
    // Starts with the empty payload and stops one byte short of the whole. Each cut is invalid
    // because the encoder ends with the closing brace: with a trailing newline, the longest cut
    // would be a complete record and decode.
    for (std::size_t length = 0; length < good.size(); ++length) {
        Sample out;
        std::string error;
        EXPECT_FALSE(RecordArchive::Decode(wrap(good.substr(0, length)), out, error)) << length;
        EXPECT_NE(error.find("not valid JSON"), std::string::npos) << length << ": " << error;
    }
}

TEST(RecordArchive, JsonRecordsKeepTheirLayoutAndReadFieldsInAnyOrder)
{
    Sample sample = Filled();
    const std::string payload = Payload(RecordArchive::Encode(sample, RecordFormat::JSON));
    // Compares the whole text, so indentation, field order and the list of key and value entries
    // used for a map are all fixed. The embedded NUL must appear as an escape.
    EXPECT_EQ(payload, "{\n"
                       "    \"Number\": -42,\n"
                       "    \"Flag\": true,\n"
                       "    \"Text\": \"tier \\\"one\\\"\\n\\u0000two\",\n"
                       "    \"List\": [\n"
                       "        \"a\",\n"
                       "        \"\",\n"
                       "        \"ccc\"\n"
                       "    ],\n"
                       "    \"Map\": [\n"
                       "        {\n"
                       "            \"key\": \"x\",\n"
                       "            \"value\": 1\n"
                       "        },\n"
                       "        {\n"
                       "            \"key\": \"y\",\n"
                       "            \"value\": -2\n"
                       "        }\n"
                       "    ]\n"
                       "}");
    // Fields by name, unknown ones ignored, a repeated map key keeping its first value: as the cereal reader did.
    Sample out;
    std::string error;
    // Map comes first and Number last, the reverse of the struct. Key "k" occurs with 5 and then
    // 6, and 5 must stay. Number is the largest 32-bit value, so the upper limit itself is
    // accepted.
    ASSERT_TRUE(RecordArchive::Decode(RecordEnvelope::Wrap(RecordFormat::JSON, R"({"Map": [{"value": 5, "key": "k"}, {"key": "k", "value": 6}],
        "Extra": {"a": [1]}, "List": [], "Text": "", "Flag": false, "Number": 2147483647})"),
                                      out, error))
        << error;
    EXPECT_EQ(out.Number, 2147483647);
    EXPECT_EQ(out.Map, (std::map<std::string, int>{{"k", 5}}));

    // JSON holds only UTF-8: a bad byte is written as U+FFFD instead of the save failing.
    Sample odd = Filled();
    // A lone 0xFF byte cannot occur in UTF-8. The two bytes come back as four: the "a" and the
    // three bytes that encode U+FFFD.
    odd.Text = "a\xff";
    ASSERT_TRUE(RecordArchive::Decode(RecordArchive::Encode(odd, RecordFormat::JSON), out, error)) << error;
    EXPECT_EQ(out.Text, "a\xEF\xBF\xBD");
}

TEST(RecordEnvelope, MatchesTheStandardCrc32)
{
    // This is the published check value of the common CRC-32 for the nine digits, so a wrong
    // polynomial, bit order or final inversion would show here.
    EXPECT_EQ(RecordEnvelope::Crc32("123456789"), 0xCBF43926u);
}

} // namespace
} // namespace engine
