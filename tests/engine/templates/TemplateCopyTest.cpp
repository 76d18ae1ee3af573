// Copies of a template take over the field values decoded once when the template was read: they equal a
// fresh read of the JSON, each copy owns its values, owned polymorphic parts are made afresh per copy, and a
// Describe list that takes another way than when it was recorded falls back to reading the JSON.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateAssetTypes.h"
#include "tests/support/TempDir.h"

namespace {

using engine::SceneObject;
using engine::templates::Template;

// Held by pointer and named by "$type" in the JSON, so the fixture has to register it before a
// template that mentions it is read.
class Part : public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Part)
    float Power = 0.0f;
    template <class V>
    void Describe(V& v)
    {
        v("Power", Power);
    }
};

// A plain nested struct: it has its own Describe but no "$type" and no registration.
struct Point {
    int X = 0;
    std::string Tag;
    template <class V>
    void Describe(V& v)
    {
        v("X", X);
        v("Tag", Tag);
    }
};

class Cargo : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Cargo)
    float Speed = 1.0f;
    std::string Label = "none";
    engine::Vec2 Offset{7.0f, 7.0f};
    engine::Color Tint;
    std::vector<std::string> Names;
    std::map<std::string, float> Weights;
    nlohmann::json Raw;
    Point Where;
    std::vector<Point> Route;
    std::unique_ptr<Part> Engine;
    int Untouched = 42; // not written in the template: every copy keeps its own default

    // Shared by every Cargo in the process, so the fixture clears it before and after each test.
    static inline bool ExtraField = false; // a Describe list that changes its way between reads

    // The order of these calls matters, because a recorded read is matched against the fields
    // visited later. With ExtraField set, Untouched comes second and everything from Label on
    // moves by one place.
    template <class V>
    void Describe(V& v)
    {
        v("Speed", Speed);
        if (ExtraField)
            v("Untouched", Untouched);
        v("Label", Label);
        v("Offset", Offset);
        v("Tint", Tint);
        v("Names", Names);
        v("Weights", Weights);
        v("Raw", Raw);
        v("Where", Where);
        v("Route", Route);
        v("Engine", Engine);
    }
};

class TemplateCopyTest : public ::testing::Test {
protected:
    TemplateCopyTest() : assets(dir.Path())
    {
        engine::templates::RegisterTemplateAssetTypes(assets);
        assets.RegisterType<Part>();
        components.Register<Cargo>();
        engine::templates::ComponentRegistry::SetMain(&components);
        Cargo::ExtraField = false;
        dir.Write("Templates/Cargo.json", R"({"$type": "Template", "Components": [{"$type": "Cargo",
            "Speed": 4.5, "Label": "crate", "Offset": [1, 2], "Tint": "#ff8000", "Names": ["a", "b"],
            "Weights": {"iron": 0.5}, "Raw": {"any": [1, 2]}, "Where": {"X": 3, "Tag": "dock"},
            "Route": [{"X": 1}, {"X": 2, "Tag": "end"}], "Engine": {"$type": "Part", "Power": 9}}]})");
    }
    // The main registry pointer is cleared here, while the components member still exists, because
    // members are destroyed only after this body has run.
    ~TemplateCopyTest() override
    {
        Cargo::ExtraField = false;
        engine::templates::ComponentRegistry::SetMain(nullptr);
    }

    // Instantiates the template at the origin and returns the new object's Cargo. The template
    // must contain that component, as the pointer is used without a check.
    Cargo& Copy(const Template& t) { return *engine::templates::Instantiate(t, scene, {0.0f, 0.0f}, 0.0f).GetComponent<Cargo>(); }
    // Holds the values written in the fixture's JSON, so the two must change together. Untouched
    // is the exception: it is missing there and must keep its default of 42.
    static void ExpectRead(const Cargo& c)
    {
        EXPECT_FLOAT_EQ(c.Speed, 4.5f);
        EXPECT_EQ(c.Label, "crate");
        EXPECT_FLOAT_EQ(c.Offset.x, 1.0f);
        EXPECT_FLOAT_EQ(c.Offset.y, 2.0f);
        // The green part of #ff8000 is hex 80, which is 128 of 255.
        EXPECT_FLOAT_EQ(c.Tint.g, 128.0f / 255.0f);
        EXPECT_EQ(c.Names, (std::vector<std::string>{"a", "b"}));
        EXPECT_FLOAT_EQ(c.Weights.at("iron"), 0.5f);
        EXPECT_EQ(c.Raw, nlohmann::json::parse(R"({"any": [1, 2]})"));
        EXPECT_EQ(c.Where.X, 3);
        EXPECT_EQ(c.Where.Tag, "dock");
        // A failed ASSERT leaves only this helper, not the calling test, but that is enough to
        // guard the index and the pointer below.
        ASSERT_EQ(c.Route.size(), 2u);
        EXPECT_EQ(c.Route[1].Tag, "end");
        ASSERT_NE(c.Engine, nullptr);
        EXPECT_FLOAT_EQ(c.Engine->Power, 9.0f);
        EXPECT_EQ(c.Untouched, 42);
    }

    // The order of these members matters: assets is built from dir's path, so dir must be declared
    // first.
    testsupport::TempDir dir;
    engine::assets::AssetRegistry assets;
    engine::templates::ComponentRegistry components;
    engine::Scene scene{"Game", 3};
    engine::ScopedCapture log;
};

TEST_F(TemplateCopyTest, CopiesEqualAFreshReadOwnTheirValuesAndMakeTheirOwnParts)
{
    const Template* cargo = assets.Load<Template>("Templates/Cargo");
    ASSERT_NE(cargo, nullptr);
    Cargo& first = Copy(*cargo);
    ExpectRead(first);
    // A copy changed at run time leaves the template's values alone.
    first.Names.push_back("c");
    // The changes cover a text, two containers, the owned part and a field absent from the JSON.
    // If the second copy shared any of them with the first or with the template, ExpectRead would
    // fail on it.
    first.Label = "moved";
    first.Route.clear();
    first.Engine->Power = 1.0f;
    first.Untouched = 0;
    Cargo& second = Copy(*cargo);
    ExpectRead(second);
    EXPECT_NE(first.Engine.get(), second.Engine.get()) << "an owned part is never shared between copies";
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

TEST_F(TemplateCopyTest, ADescribeListThatChangesItsWayIsReadFromTheJsonAgain)
{
    const Template* cargo = assets.Load<Template>("Templates/Cargo");
    ASSERT_NE(cargo, nullptr);
    // Set only after Load, so that the values were recorded with the shorter list. Set earlier,
    // the recorded and the later list would agree and the fallback would not be tested.
    Cargo::ExtraField = true; // the list now visits a field the recorded one did not
    ExpectRead(Copy(*cargo));
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

// Uses the readers directly, without a template or scene, so that the snapshot's entries and the
// number of copied fields can be checked.
TEST(FieldSnapshotTest, PlainFieldsAreCopiedAndTheRestReadAgain)
{
    const nlohmann::json json = nlohmann::json::parse(R"({"Speed": 2, "Names": ["x"], "Where": {"X": 5}, "Engine": {"$type": "Part", "Power": 3}})");
    testsupport::TempDir dir;
    engine::assets::AssetRegistry assets(dir.Path());
    assets.RegisterType<Part>();
    Cargo decoded;
    engine::assets::FieldSnapshot snapshot;
    engine::assets::FieldReader recorder(&assets, "cargo.json", json);
    // Recording must be switched on before ReadFields, which fills decoded and the snapshot in the
    // same pass.
    recorder.RecordInto(snapshot);
    decoded.ReadFields(recorder);
    // The count relies on ExtraField being false, as an extra visit to Untouched would make it
    // eleven.
    ASSERT_EQ(snapshot.Entries.size(), 10u) << "one entry per field of the list, written or not";

    Cargo copy;
    engine::assets::FieldReader reader(&assets, "cargo.json", json);
    // Also has to come before ReadFields. The reader still gets the JSON, since the fields that
    // are not copied are decoded from it.
    reader.CopyFrom(snapshot);
    copy.ReadFields(reader);
    EXPECT_TRUE(reader.CopyMatched());
    // Of the ten fields, four are in the JSON: two are copied and two read again. The other six
    // keep their defaults, as Label shows below.
    EXPECT_EQ(reader.CopiedCount(), 2u) << "Speed and Names; Where and Engine are read again, the rest are absent";
    EXPECT_FLOAT_EQ(copy.Speed, 2.0f);
    EXPECT_EQ(copy.Names, std::vector<std::string>{"x"});
    EXPECT_EQ(copy.Where.X, 5);
    ASSERT_NE(copy.Engine, nullptr);
    EXPECT_FLOAT_EQ(copy.Engine->Power, 3.0f);
    EXPECT_EQ(copy.Label, "none");
}

} // namespace
