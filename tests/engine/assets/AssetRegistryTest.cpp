#include "engine/assets/AssetRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/log/Log.h"
#include "tests/support/TempDir.h"

namespace {

using engine::assets::Asset;

class Marker : public Asset {
public:
    DURN_DESCRIBABLE(Marker)
    template <class V>
    void Describe(V&) {}
};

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
    std::vector<Marker*> Markers;
    std::vector<std::unique_ptr<Shape>> Shapes;
    std::map<std::string, int> Costs;
    Sample* Next = nullptr;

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

class AssetRegistryTest : public ::testing::Test {
protected:
    AssetRegistryTest() : registry(dir.Path())
    {
        registry.RegisterType<Marker>();
        registry.RegisterType<Square>();
        registry.RegisterType<Sample>();
    }
    testsupport::TempDir dir;
    engine::assets::AssetRegistry registry;
    engine::ScopedCapture log;
};

TEST_F(AssetRegistryTest, ReadsFieldsReferencesAndInlineTypes)
{
    dir.Write("Tags/A.json", R"({"$type": "Marker"})");
    dir.Write("Tags/B.json", R"({"$type": "Marker"})");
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

TEST_F(AssetRegistryTest, BrokenOrMissingFilesGiveDefaultsWhenAsked)
{
    dir.Write("Broken.json", R"({"$type": "Sample", "Speed": )");
    EXPECT_EQ(registry.Load<Sample>("Broken"), nullptr);
    EXPECT_TRUE(log->Contains(registry.FileFor("Broken") + ": not valid JSON"));
    Sample& fallback = registry.LoadOrDefault<Sample>("Nowhere");
    EXPECT_FLOAT_EQ(fallback.Speed, 2.5f);
    EXPECT_EQ(&registry.LoadOrDefault<Sample>("Nowhere"), &fallback);
    // Paths never leave the content folder.
    EXPECT_EQ(registry.Load("../outside"), nullptr);
    dir.Write("Marker.json", R"({"$type": "Marker"})");
    EXPECT_EQ(registry.Load<Sample>("Marker"), nullptr);
    EXPECT_TRUE(log->Contains("is not the type this asset is used as"));
}

} // namespace
