/*
 * Reads a button's OnClick list from JSON, clicks the button and checks which methods ran and what
 * was logged. Faults are found at two moments: an unregistered method already while reading, a
 * missing object or component only when the click resolves the target.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/templates/ComponentMethods.h"
#include "engine/ui/PersistentCall.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class Door final : public engine::Component {
public:
    void Open() { ++opened; }
    int opened = 0;
};

TEST(PersistentCall, AClickCallsTheWiredMethodsOnTheirTargetsAndAMissingOneIsReported)
{
    // Has to come before ReadFields, which already checks the method names against this table.
    engine::templates::ComponentMethods::Main().Register<Door>("Door", "Open", &Door::Open);
    engine::ScopedCapture log;
    uitest::UiScene s;
    engine::ui::Button& button = s.Pressable("button", 0, 0, 100, 100);
    // Hall is a sibling of the button under the canvas, so "../Hall" leads to it, while an empty
    // target means the button's own object.
    engine::SceneObject& hall = s.scene.CreateObject("Hall", &s.canvas->Owner());
    Door& door = s.scene.CreateObject("Door", &hall).AddComponent<Door>();
    Door& own = button.Owner().AddComponent<Door>();

    const auto data = nlohmann::json::parse(R"({"OnClick": [
        {"Target": "", "Component": "Door", "Method": "Open"},
        {"Target": "../Hall/Door", "Component": "Door", "Method": "Open"},
        {"Target": "../Nowhere", "Component": "Door", "Method": "Open"},
        {"Target": "../Hall", "Component": "Door", "Method": "Open"},
        {"Target": "", "Component": "Door", "Method": "Slam"}
    ]})");
    engine::assets::FieldReader reader(nullptr, "Scenes/Test.json", data);
    button.ReadFields(reader);
    EXPECT_EQ(log->CountContaining("Scenes/Test.json: field 'OnClick[4].Method': no method \"Slam\" of a component \"Door\""), 1u);

    s.Layout();
    // Hits the middle of the button. The faulty entries are logged and do not keep the two good
    // ones from running.
    s.Click({50, 50});
    EXPECT_EQ(own.opened, 1);
    EXPECT_EQ(door.opened, 1);
    EXPECT_EQ(log->CountContaining("OnClick of \"button\": Door.Open: no object at \"../Nowhere\""), 1u);
    EXPECT_EQ(log->CountContaining("OnClick of \"button\": Door.Open: \"Hall\" has no Door"), 1u);
    EXPECT_EQ(log->CountContaining("OnClick of \"button\": Door.Slam cannot be called from data"), 1u);

    // Not interactable: nothing is called.
    button.SetInteractable(false);
    s.Click({50, 50});
    // Still 1 from the first click.
    EXPECT_EQ(own.opened, 1);
}

} // namespace
