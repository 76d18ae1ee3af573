// The letter view's open sound, heard through the audio manager's recorder: the showing at creation is
// silent, every later one plays the sound, and hiding the letter does not make the next showing silent.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/screens/hud/LetterUIView.h"
#include "tests/game/core/audio/AudioTestSupport.h"

namespace durnhold {
namespace {

class LetterSoundTest : public ::testing::Test, public audiotest::AudioFixture {
protected:
    LetterSoundTest() { MakeManager(); }
    engine::Scene& scene = App().Scenes().CreateScene("Letters", 5);
};

TEST_F(LetterSoundTest, TheFirstShowingIsSilentAndEveryLaterOnePlaysTheSound)
{
    engine::SceneObject& object = scene.CreateObject("Letter");
    object.SetActive(false);
    auto& letter = object.AddComponent<LetterUIView>();
    letter.OpenLetterSound = Sound(Clip("letter", 0.5f));
    object.SetActive(true); // created by its trigger, which hides it at once
    object.SetActive(false);
    Frames(1);
    EXPECT_TRUE(letter.IsInited());
    EXPECT_EQ(Recorder().CountStarted("letter"), 0u) << "the showing at creation is silent";

    for (size_t shown = 1; shown <= 2; ++shown) {
        object.SetActive(true);
        letter.Init("Notes/First");
        Frames(1);
        EXPECT_EQ(Recorder().CountStarted("letter"), shown);
        object.SetActive(false);
        Frames(1);
    }
}

} // namespace
} // namespace durnhold
