/*
 * Writes small JSON template files into a temporary folder, loads them through an asset registry
 * and checks the objects that Instantiate builds from them. The fixture registers the asset and
 * component types first, since loading looks up the "$type" names there. Two components serve as
 * measuring tools: Mover carries one field of each kind to be read, and Probe writes to a shared
 * list what it can see at the moment it is created. The parameterised cases at the end feed in one
 * faulty field at a time and expect a single log line and a usable object.
 */
#include "engine/templates/Template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateAssetTypes.h"
#include "tests/support/TempDir.h"

namespace {

using engine::SceneObject;
using engine::templates::Template;

// The template file gives this as a number: "Kind": 1 is read as Patrol.
enum class Mode { Idle, Patrol };

// An asset without fields. It gives Mover's Colors something to point to that is not itself a
// template.
class Palette : public engine::assets::Asset {
public:
    DURN_DESCRIBABLE(Palette)
    template <class V>
    void Describe(V&) {}
};

// Filled by Probe::OnCreated and shared by the whole process, so the fixture's constructor empties
// it before each test.
std::vector<std::string> g_Seen;

// The defaults differ from the values in the Turret file (Speed 1 against 4.5, Count 2 against 7),
// so a field that was never read shows up as a failed comparison.
class Mover : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Mover)
    float Speed = 1.0f;
    int Count = 2;
    std::string Label = "none";
    engine::Vec2 Offset;
    Mode Kind = Mode::Idle;
    std::vector<int> Steps;
    // Asset references are written in the file as paths. The pointer is the one the registry's
    // Load returns for the same path, so Mover must not delete it.
    Palette* Colors = nullptr;
    Template* Spawn = nullptr;

    // The names given here are the keys looked for in the JSON. A key that is not among them, such
    // as "Sped", is reported as an error against the component's entry.
    template <class V>
    void Describe(V& v)
    {
        v("Speed", Speed);
        v("Count", Count);
        v("Label", Label);
        v("Offset", Offset);
        v("Kind", Kind);
        v("Steps", Steps);
        v("Colors", Colors);
        v("Spawn", Spawn);
    }
};

struct Service {
    std::string name;
};

// Writes down, when created, what it can see of its copy: its tag, a sibling's field, its collaborators,
// the child list and where its object stands.
class Probe : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Probe)
    std::string Tag;
    // Both stay null unless Inject runs, and OnCreated checks for that. The objects belong to the
    // container's shared pointers, not to the Probe.
    Service* service = nullptr;
    Service* up = nullptr;

    template <class V>
    void Describe(V& v) { v("Tag", Tag); }

    // Two collaborators of the same type are told apart by the id: the plain binding arrives as s,
    // the one bound WithId("Up") as u. If the container cannot supply them, the call does not
    // happen and both pointers stay null.
    void Inject(Service& s, engine::di::Id<"Up", Service&> u)
    {
        service = &s;
        up = &u.value;
    }

protected:
    void OnCreated() override
    {
        // Speed and x are cut to whole numbers so that the line can be compared as text: 6.0f
        // becomes "6", not "6.000000".
        const Mover* mover = Owner().GetComponent<Mover>();
        g_Seen.push_back(Tag + " created: mover " + (mover ? std::to_string(static_cast<int>(mover->Speed)) : "none") +
                         ", service " + (service ? service->name : "none") + ", up " + (up ? up->name : "none") +
                         ", children " + std::to_string(Owner().Children().size()) + ", x " +
                         std::to_string(static_cast<int>(Owner().Position().x)));
    }
};

class TemplateTest : public ::testing::Test {
protected:
    // Registration has to come before any Load. SetMain is handed the address of a member, which
    // is why the destructor has to take it back.
    TemplateTest() : assets(dir.Path())
    {
        engine::templates::RegisterTemplateAssetTypes(assets);
        assets.RegisterType<Palette>();
        components.Register<Mover>();
        components.Register<Probe>();
        engine::templates::ComponentRegistry::SetMain(&components);
        g_Seen.clear();
    }
    // A destructor's body runs before the members are destroyed, so the main registry is unset
    // while components still exists and no dangling pointer is left for the next test.
    ~TemplateTest() override { engine::templates::ComponentRegistry::SetMain(nullptr); }

    size_t Errors() const { return log->CountSeverity(engine::Severity::Error); }

    // The order of these members matters. The folder must exist before assets is built from its
    // path, and because destruction runs backwards, the scene with its copies goes before the
    // component registry, the assets and the folder.
    testsupport::TempDir dir;
    engine::assets::AssetRegistry assets;
    engine::templates::ComponentRegistry components;
    engine::Scene scene{"Game", 3};
    engine::ScopedCapture log;
};

TEST_F(TemplateTest, NestedChildrenAndComponentsRoundTripWithTheirFieldValues)
{
    dir.Write("Data/Palette.json", R"({"$type": "Palette"})");
    dir.Write("Templates/Bullet.json", R"({"$type": "Template"})");
    dir.Write("Templates/Turret.json", R"({
        "$type": "Template", "Name": "Turret", "Layer": 8, "Position": [9, 9], "Rotation": 30, "Scale": [2, 2],
        "Components": [{"$type": "Mover", "Speed": 4.5, "Count": 7, "Label": "main", "Offset": [1, 2], "Kind": 1,
                        "Steps": [3, 1, 2], "Colors": "Data/Palette", "Spawn": "Templates/Bullet"}],
        "Children": [{"Name": "Barrel", "Active": false, "Layer": 3, "Position": [0, 1], "Rotation": 90, "Scale": [1, 0.5],
                      "Components": [{"$type": "Probe", "Tag": "barrel"}],
                      "Children": [{"Name": "Tip", "Position": [0, 2], "Components": [{"$type": "Probe", "Tag": "tip"}]}]}]})");
    const Template* turret = assets.Load<Template>("Templates/Turret");
    ASSERT_NE(turret, nullptr);

    // This overload takes a world position and a rotation. They replace the file's [9, 9] and 30,
    // while the scale of 2 still comes from the file.
    SceneObject& copy = engine::templates::Instantiate(*turret, scene, {10.0f, 0.0f}, 0.0f);
    EXPECT_EQ(copy.Name(), "Turret");
    EXPECT_EQ(copy.Layer(), 8);
    EXPECT_FLOAT_EQ(copy.Position().x, 10.0f); // the placement wins over the template's own transform
    EXPECT_FLOAT_EQ(copy.Rotation(), 0.0f);
    EXPECT_FLOAT_EQ(copy.LocalScale().x, 2.0f);
    const Mover* mover = copy.GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->Speed, 4.5f);
    EXPECT_EQ(mover->Count, 7);
    EXPECT_EQ(mover->Label, "main");
    EXPECT_FLOAT_EQ(mover->Offset.y, 2.0f);
    EXPECT_EQ(mover->Kind, Mode::Patrol);
    EXPECT_EQ(mover->Steps, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(mover->Colors, assets.Load<Palette>("Data/Palette"));
    EXPECT_EQ(mover->Spawn, assets.Load<Template>("Templates/Bullet")); // templates reference templates by path

    SceneObject* barrel = copy.FindChild("Barrel");
    SceneObject* tip = copy.FindChild("Barrel/Tip");
    ASSERT_NE(barrel, nullptr);
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(barrel->ActiveSelf());
    EXPECT_EQ(barrel->Layer(), 3);
    EXPECT_FLOAT_EQ(barrel->LocalRotation(), 90.0f);
    EXPECT_FLOAT_EQ(barrel->LocalScale().y, 0.5f);
    EXPECT_EQ(barrel->GetComponent<Probe>()->Tag, "barrel");
    EXPECT_EQ(tip->GetComponent<Probe>()->Tag, "tip");
    // Tip (0, 2) in Barrel (scaled by 0.5, turned 90 degrees, at (0, 1)) in Turret (scale 2, at (10, 0)).
    EXPECT_NEAR(tip->Position().x, 8.0f, 1e-4f);
    // Step by step: (0, 2) scaled by (1, 0.5) is (0, 1), turned by 90 degrees (-1, 0), moved by
    // (0, 1) it is (-1, 1), doubled (-2, 2), and from (10, 0) that ends at (8, 2).
    EXPECT_NEAR(tip->Position().y, 2.0f, 1e-4f);
    EXPECT_TRUE(g_Seen.empty()); // an inactive child's components are created when it is activated
    barrel->SetActive(true);
    // Barrel's Probe and Tip's. Tip has no "Active" entry of its own, so it was held back just by
    // its parent and wakes with it.
    EXPECT_EQ(g_Seen.size(), 2u);

    // Every copy has its own components with fresh values; without a placement the template's transform stays.
    SceneObject& holder = scene.CreateObject("Holder");
    holder.SetPosition({100.0f, 0.0f});
    SceneObject& second = engine::templates::Instantiate(*turret, scene, &holder);
    EXPECT_EQ(second.Parent(), &holder);
    // The local position is the template's 9. The holder is neither turned nor scaled, so the
    // world position is 100 + 9 = 109.
    EXPECT_FLOAT_EQ(second.LocalPosition().x, 9.0f);
    EXPECT_FLOAT_EQ(second.Position().x, 109.0f);
    EXPECT_FLOAT_EQ(second.LocalRotation(), 30.0f);
    ASSERT_NE(second.GetComponent<Mover>(), mover);
    EXPECT_FLOAT_EQ(second.GetComponent<Mover>()->Speed, 4.5f);
    // A hierarchy stays inside one scene: a parent from another scene takes the copy with it.
    engine::Scene other("Other", 4);
    SceneObject& foreign = other.CreateObject("Foreign");
    // The scene argument and the parent disagree here on purpose, to show that the parent decides.
    SceneObject& third = engine::templates::Instantiate(*turret, scene, {0.0f, 0.0f}, 0.0f, &foreign);
    EXPECT_EQ(&third.OwnerScene(), &other);
    EXPECT_EQ(third.Parent(), &foreign);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(TemplateTest, HandlersRunOnlyOnceTheCopyIsWholeAndInjected)
{
    dir.Write("Templates/Post.json", R"({"$type": "Template",
        "Components": [{"$type": "Probe", "Tag": "root"}, {"$type": "Mover", "Speed": 6}],
        "Children": [{"Name": "Flag"}]})");
    engine::di::Container container("Scene");
    container.Bind<Service>().FromInstance(std::make_shared<Service>(Service{"main"}));
    // Same type as the binding above; without the id the two could not be told apart.
    container.Bind<Service>().WithId("Up").FromInstance(std::make_shared<Service>(Service{"upper"}));
    const Template* post = assets.Load<Template>("Templates/Post");
    ASSERT_NE(post, nullptr);

    // The Probe stands before the Mover in the file, yet has to see the Mover's speed of 6. That
    // works only if creation handlers wait until the components, fields, children and placement
    // are complete.
    SceneObject& copy = engine::templates::Instantiate(*post, scene, {5.0f, 0.0f}, 0.0f, nullptr, &container);
    EXPECT_EQ(copy.Name(), "Post"); // an unnamed root takes the template's name
    // The later sibling's fields, both collaborators, the child and the placement are there already.
    EXPECT_EQ(g_Seen, (std::vector<std::string>{"root created: mover 6, service main, up upper, children 1, x 5"}));

    // Without a container nothing is injected; with one that lacks a collaborator the copy is still made.
    g_Seen.clear();
    // Passing no container is not an error, so the one error counted below comes from the empty
    // container.
    engine::templates::Instantiate(*post, scene, {0.0f, 0.0f}, 0.0f);
    engine::di::Container empty("Empty");
    SceneObject& partial = engine::templates::Instantiate(*post, scene, {0.0f, 0.0f}, 0.0f, nullptr, &empty);
    EXPECT_EQ(g_Seen, (std::vector<std::string>{"root created: mover 6, service none, up none, children 1, x 0",
                                                 "root created: mover 6, service none, up none, children 1, x 0"}));
    EXPECT_NE(partial.GetComponent<Mover>(), nullptr);
    // One line and not two: the Mover at Components[1] has nothing to inject, and the failed Probe
    // is reported as a whole, not once per collaborator.
    EXPECT_EQ(Errors(), 1u);
    EXPECT_TRUE(log->Contains(assets.FileFor("Templates/Post") + ": field 'Components[0]': could not be injected"));
}

// Each case holds a single fault, so exactly one log line is expected from it.
struct BadCase {
    const char* name;
    const char* json;      // the template file
    const char* fieldPath; // the one error line names it
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }

class TemplateBadFieldTest : public TemplateTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(TemplateBadFieldTest, LogsOneLineNamingFileAndFieldAndStillMakesTheObject)
{
    dir.Write("Templates/Bad.json", GetParam().json);
    const Template* bad = assets.Load<Template>("Templates/Bad");
    ASSERT_NE(bad, nullptr);
    SceneObject& first = engine::templates::Instantiate(*bad, scene, {0.0f, 0.0f}, 0.0f);
    // A second copy is made before the errors are counted, so that a report made per copy would
    // raise the count above one.
    engine::templates::Instantiate(*bad, scene, {0.0f, 0.0f}, 0.0f);

    // Reported once when the template loads, not again for every copy.
    ASSERT_EQ(Errors(), 1u) << log->Lines().front().text;
    const std::string line = log->Lines().front().text;
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the line begins with the file and the field.
    EXPECT_EQ(line.rfind(assets.FileFor("Templates/Bad") + ": field '" + GetParam().fieldPath + "'", 0), 0u) << line;
    EXPECT_EQ(first.Name(), "Root");
    SceneObject* child = first.FindChild("Child");
    ASSERT_NE(child, nullptr);
    // Only the three component cases with a Mover in their file get in here. In the unknown type
    // case the Speed of 2 belongs to the rejected Rocket, so the Mover beside it keeps 1.
    if (const Mover* mover = child->GetComponent<Mover>()) {
        EXPECT_FLOAT_EQ(mover->Speed, 1.0f); // the default of the bad field
        EXPECT_EQ(mover->Count, 7);          // the good ones beside it are read
    }
    // A layer of 40 is refused and not clamped, so the child stays on 0, as in the cases that name
    // no layer.
    EXPECT_EQ(child->Layer(), 0);
}

// The path points as deep as the fault allows: to the key for a bad value or an unknown name, to
// "$type" for an unknown type, and to the array entry itself when that is not an object. The case
// names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateBadFieldTest,
    ::testing::Values(
        BadCase{"BadComponentField", R"({"$type": "Template", "Name": "Root", "Children": [{"Name": "Child",
                   "Components": [{"$type": "Mover", "Speed": "fast", "Count": 7}]}]})",
                "Children[0].Components[0].Speed"},
        BadCase{"UnknownComponentField", R"({"$type": "Template", "Name": "Root", "Children": [{"Name": "Child",
                   "Components": [{"$type": "Mover", "Sped": 2, "Count": 7}]}]})",
                "Children[0].Components[0].Sped"},
        BadCase{"UnknownComponentType", R"({"$type": "Template", "Name": "Root", "Children": [{"Name": "Child",
                   "Components": [{"$type": "Rocket", "Speed": 2}, {"$type": "Mover", "Count": 7}]}]})",
                "Children[0].Components[0].$type"},
        BadCase{"EntryWithoutType", R"({"$type": "Template", "Name": "Root", "Children": [{"Name": "Child", "Components": [3]}]})",
                "Children[0].Components[0]"},
        BadCase{"LayerOutOfRange", R"({"$type": "Template", "Name": "Root", "Children": [{"Name": "Child", "Layer": 40}]})",
                "Children[0].Layer"},
        BadCase{"BadObjectField", R"({"$type": "Template", "Name": "Root", "Children": [{"Name": "Child", "Position": "here"}]})",
                "Children[0].Position"},
        BadCase{"UnknownObjectField", R"({"$type": "Template", "Name": "Root", "Colour": 1, "Children": [{"Name": "Child"}]})",
                "Colour"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

} // namespace
