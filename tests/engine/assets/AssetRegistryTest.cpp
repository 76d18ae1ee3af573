/*
 * Writes small JSON files into a temporary folder, loads them through an `AssetRegistry` and
 * checks both the objects that come back and the lines logged on the way. Each test type hands its
 * fields to a visitor by name, and "$type" in the file picks the class to build. The fixture
 * registers the types before a test body loads anything. A bad field costs only that field, while
 * an unreadable file or a wrong type makes `Load` return null.
 */
#include "engine/assets/AssetRegistry.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/log/Log.h"
#include "tests/support/TempDir.h"

namespace {

using engine::assets::Asset;

// It has no fields, so two markers can be told apart only by their addresses.
class Marker : public Asset {
public:
    DURN_DESCRIBABLE(Marker)
    template <class V>
    void Describe(V&) {}
};

// Being abstract, it can't be built itself: an entry of `Shapes` must name a concrete type in its
// "$type".
struct Shape : engine::assets::Describable {
    virtual float Area() const = 0;
};
struct Square : Shape {
    DURN_DESCRIBABLE(Square)
    float Side = 1.0f;
    float Area() const override { return Side * Side; }
    template <class V>
    void Describe(V& v) { v("Side", Side); }
};

// It is a plain struct with no type name of its own, so its JSON object carries no "$type" and its
// errors are reported under the owner's field, as in 'Limits.Min'.
struct Range {
    int Min = 0;
    int Max = 0;
    template <class V>
    void Describe(V& v) { v("Min", Min); v("Max", Max); }
};

class Sample : public Asset {
public:
    DURN_DESCRIBABLE(Sample)
    float Speed = 2.5f;   // default kept when a field is bad
    int Count = 3;
    std::string Title = "none";
    Range Limits;
    // Raw pointers are filled from path strings and may share one object, whereas each `Shapes`
    // entry is written inline and owned by this sample.
    std::vector<Marker*> Markers;
    std::vector<std::unique_ptr<Shape>> Shapes;
    std::map<std::string, int> Costs;
    Sample* Next = nullptr;

    // The strings are the JSON keys and also the names in error lines. A key in the file that
    // isn't listed here, such as 'Spped', is reported as unknown.
    template <class V>
    void Describe(V& v)
    {
        v("Speed", Speed);
        v("Count", Count);
        v("Title", Title);
        v("Limits", Limits);
        v("Markers", Markers);
        v("Shapes", Shapes);
        v("Costs", Costs);
        v("Next", Next);
    }
};

enum class Mode { Off, On, Auto };
// It has no `EnumNames`, so it is read as a plain integer with the limits of `int8_t`, -128 to
// 127, rather than those of its two enumerators.
enum class Unnamed : std::int8_t { Low = -1, High = 1 };

} // namespace

// A specialization can't be declared inside the unnamed namespace, which is why that is closed and
// reopened around it. The names follow the enumerators' values, so "Auto" at index 2 is
// `Mode::Auto`; a reordering must change both.
template <>
struct engine::assets::EnumNames<Mode> {
    static constexpr std::array<std::string_view, 3> Names{"Off", "On", "Auto"};
};

namespace {

// Fields of every width, each with a default that a bad number must leave in place.
class Widths : public Asset {
public:
    DURN_DESCRIBABLE(Widths)
    int Count = 3;
    std::uint8_t Small = 7;
    std::int64_t Big = 11;
    std::uint64_t Huge = 13;
    engine::Vec2Int Cell{1, 2};
    Mode Switch = Mode::On;
    Unnamed Level = Unnamed::High;

    template <class V>
    void Describe(V& v)
    {
        v("Count", Count);
        v("Small", Small);
        v("Big", Big);
        v("Huge", Huge);
        v("Cell", Cell);
        // The key differs from the member: files and error lines say "Mode", while the value lands
        // in `Switch`.
        v("Mode", Switch);
        v("Level", Level);
    }
};

// Member order matters here: the folder must exist before the registry takes its path, and it is
// destroyed after the registry.
class AssetRegistryTest : public ::testing::Test {
protected:
    AssetRegistryTest() : registry(dir.Path())
    {
        registry.RegisterType<Marker>();
        registry.RegisterType<Square>();
        registry.RegisterType<Sample>();
        registry.RegisterType<Widths>();
    }
    testsupport::TempDir dir;
    engine::assets::AssetRegistry registry;
    engine::ScopedCapture log;
};

TEST_F(AssetRegistryTest, ReadsFieldsReferencesAndInlineTypes)
{
    dir.Write("Tags/A.json", R"({"$type": "Marker"})");
    dir.Write("Tags/B.json", R"({"$type": "Marker"})");
    // The two files name each other, so both must be on disk before either is loaded.
    dir.Write("Loop.json", R"({"$type": "Sample", "Next": "Sample"})");
    dir.Write("Sample.json", R"({
        "$type": "Sample", "Speed": 4, "Count": 9, "Title": "hello", "Limits": {"Min": 2, "Max": 5},
        "Markers": ["Tags/A", "Tags/B", "Tags/A"],
        "Shapes": [{"$type": "Square", "Side": 3}],
        "Costs": {"gold": 4}, "Next": "Loop"})");
    Sample* s = registry.Load<Sample>("Sample");
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->Speed, 4.0f);
    EXPECT_EQ(s->Count, 9);
    EXPECT_EQ(s->Title, "hello");
    EXPECT_EQ(s->Limits.Max, 5);
    ASSERT_EQ(s->Markers.size(), 3u);
    // Tags are identities: the same file is one object, another file with equal contents is another.
    EXPECT_EQ(s->Markers[0], s->Markers[2]);
    EXPECT_NE(s->Markers[0], s->Markers[1]);
    ASSERT_EQ(s->Shapes.size(), 1u);
    // 3 * 3 = 9 comes through the virtual call, which shows that a `Square` was built and its side
    // read.
    EXPECT_FLOAT_EQ(s->Shapes[0]->Area(), 9.0f);
    EXPECT_EQ(s->Costs.at("gold"), 4);
    // A reference cycle resolves to the same cached objects.
    ASSERT_NE(s->Next, nullptr);
    EXPECT_EQ(s->Next->Next, s);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

TEST_F(AssetRegistryTest, BadFieldsLogOneLineEachAndKeepDefaults)
{
    dir.Write("Bad.json", R"({"$type": "Sample", "Speed": "fast", "Count": 1.5, "Limits": {"Min": true},
        "Markers": ["Tags/Missing"], "Spped": 3})");
    Sample* s = registry.Load<Sample>("Bad");
    // Five faulty fields still give an object: field errors are logged but don't fail the load.
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->Speed, 2.5f);
    EXPECT_EQ(s->Count, 3);
    const std::string file = registry.FileFor("Bad");
    EXPECT_EQ(log->Count(file + ": field 'Speed': expected a number, got a text"), 1u);
    EXPECT_EQ(log->Count(file + ": field 'Count': expected an integer, got a number"), 1u);
    EXPECT_EQ(log->Count(file + ": field 'Limits.Min': expected an integer, got a boolean"), 1u);
    EXPECT_TRUE(log->Contains(file + ": field 'Markers[0]': no asset at \"Tags/Missing\""));
    EXPECT_EQ(log->Count(file + ": field 'Spped': unknown field"), 1u);
}

// 5000000000 in an int field was read as 705032704 without a word; a float beyond the range was undefined.
TEST_F(AssetRegistryTest, AnIntegerOrEnumerationNumberOutOfRangeIsReportedAndTheDefaultKept)
{
    struct Case {
        const char* fields;
        const char* line; // after "<file>: field "
    };
    // Most values sit just past a limit, such as 256 for 0 to 255. 18446744073709551616 is 2^64,
    // too big for any 64-bit integer, so it is reported in floating form. 4294967296 is 2^32: cut
    // to 32 bits it would be 0 and pass for `Off`.
    const Case cases[] = {
        {R"("Count": 5000000000)", "'Count': expected an integer from -2147483648 to 2147483647, got 5000000000"},
        {R"("Count": -2147483649)", "'Count': expected an integer from -2147483648 to 2147483647, got -2147483649"},
        {R"("Count": 1e300)", "'Count': expected an integer from -2147483648 to 2147483647, got 1e+300"},
        {R"("Small": 256)", "'Small': expected an integer from 0 to 255, got 256"},
        {R"("Small": -1)", "'Small': expected an integer from 0 to 255, got -1"},
        {R"("Big": 9223372036854775808)", "'Big': expected an integer from -9223372036854775808 to 9223372036854775807, got 9223372036854775808"},
        {R"("Huge": -1)", "'Huge': expected an integer from 0 to 18446744073709551615, got -1"},
        {R"("Huge": 18446744073709551616)", "'Huge': expected an integer from 0 to 18446744073709551615, got 1.8446744073709552e+19"},
        {R"("Cell": [1, 5000000000])", "'Cell[1]': expected an integer from -2147483648 to 2147483647, got 5000000000"},
        {R"("Mode": 3)", "'Mode': expected one of Off, On, Auto or a number from 0 to 2, got 3"},
        {R"("Mode": -1)", "'Mode': expected one of Off, On, Auto or a number from 0 to 2, got -1"},
        {R"("Mode": 4294967296)", "'Mode': expected one of Off, On, Auto or a number from 0 to 2, got 4294967296"},
        {R"("Level": 300)", "'Level': expected an integer from -128 to 127, got 300"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Loaded assets are cached by path, so each case needs a file name of its own.
        const std::string name = "Bad" + std::to_string(n++);
        dir.Write(name + ".json", std::string(R"({"$type": "Widths", )") + c.fields + "}");
        // Clearing first lets the count below cover this load alone.
        log->Clear();
        Widths* w = registry.Load<Widths>(name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(log->Lines().size(), 1u);
        EXPECT_EQ(log->Count(registry.FileFor(name) + ": field " + c.line), 1u) << (log->Lines().empty() ? "" : log->Lines()[0].text);
        EXPECT_EQ(w->Count, 3);
        EXPECT_EQ(w->Small, 7);
        EXPECT_EQ(w->Big, 11);
        EXPECT_EQ(w->Huge, 13u);
        EXPECT_EQ(w->Cell.x, 1);
        EXPECT_EQ(w->Cell.y, 2);
        EXPECT_EQ(w->Switch, Mode::On);
        EXPECT_EQ(w->Level, Unnamed::High);
    }

    // The ends of each range still read, whole floats included.
    dir.Write("Edges.json", R"({"$type": "Widths", "Count": -2147483648, "Small": 255.0, "Big": -9223372036854775808,
        "Huge": 18446744073709551615, "Cell": [2147483647, -2147483648], "Mode": 2, "Level": -1})");
    log->Clear();
    Widths* w = registry.Load<Widths>("Edges");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(log->Lines().empty());
    // Written as a subtraction because 2147483648 doesn't fit an int, so negating that literal
    // would give a wider type.
    EXPECT_EQ(w->Count, -2147483647 - 1);
    EXPECT_EQ(w->Small, 255);
    EXPECT_EQ(w->Big, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(w->Huge, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(w->Cell.x, 2147483647);
    EXPECT_EQ(w->Cell.y, -2147483647 - 1);
    EXPECT_EQ(w->Switch, Mode::Auto);
    EXPECT_EQ(w->Level, Unnamed::Low);
}

TEST_F(AssetRegistryTest, BrokenOrMissingFilesGiveDefaultsWhenAsked)
{
    // The text stops before the value, so the whole file fails to parse and there is no object to
    // hold defaults.
    dir.Write("Broken.json", R"({"$type": "Sample", "Speed": )");
    EXPECT_EQ(registry.Load<Sample>("Broken"), nullptr);
    EXPECT_TRUE(log->Contains(registry.FileFor("Broken") + ": not valid JSON"));
    Sample& fallback = registry.LoadOrDefault<Sample>("Nowhere");
    EXPECT_FLOAT_EQ(fallback.Speed, 2.5f);
    EXPECT_EQ(&registry.LoadOrDefault<Sample>("Nowhere"), &fallback);
    // Paths never leave the content folder.
    EXPECT_EQ(registry.Load("../outside"), nullptr);
    dir.Write("Marker.json", R"({"$type": "Marker"})");
    // The file itself is good, but a `Marker` can't serve as a `Sample`, so the typed load gives
    // null and logs why.
    EXPECT_EQ(registry.Load<Sample>("Marker"), nullptr);
    EXPECT_TRUE(log->Contains("is not the type this asset is used as"));
}

TEST_F(AssetRegistryTest, ANumberNoDoubleHoldsIsInvalidJsonInsteadOfAnEscapingException)
{
    // 1e400 follows the JSON grammar but exceeds the largest double, about 1.8e308. The whole file
    // is refused, unlike 1e300 above, which parses and fails only its own field.
    dir.Write("Huge.json", R"({"$type": "Sample", "Speed": 1e400})");
    // Declared outside the macro because `EXPECT_NO_THROW` runs its statement in an inner scope,
    // and the result is checked afterwards.
    Sample* s = nullptr;
    EXPECT_NO_THROW(s = registry.Load<Sample>("Huge"));
    EXPECT_EQ(s, nullptr);
    EXPECT_TRUE(log->Contains(registry.FileFor("Huge") + ": not valid JSON"));
}

} // namespace
