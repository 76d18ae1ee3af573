// A headless run of the whole game driven by an input script: the keys and the stick it moves reach the
// gameplay dispatcher, whose events this test writes to the log.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "game/DurnholdGame.h"
#include "game/core/time/TimeEntity.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/mode/InputModeUtil.h"
#include "tests/support/MobileSwitch.h"

using namespace durnhold;

namespace {

// Logs each dispatcher event with its frame; events that arrive every frame are logged when they begin or
// change, so the log reads as what the player did.
class DispatcherLog {
public:
    // The subscribed handlers point back to this object, so it must not be moved or destroyed
    // while frames still run.
    explicit DispatcherLog(PlayerInputSystemHandler& d)
    {
        auto plain = [this](const char* name) { return [this, name] { Note(name, ""); }; };
        auto vector = [this](const char* name) {
            return [this, name](engine::Vec2 v) {
                char text[48];
                std::snprintf(text, sizeof text, " (%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
                Note(name, text);
            };
        };
        d.OnInput().Add(vector("OnInput"));
        d.OnAimInput().Add(vector("OnAimInput"));
        // The cast cuts the fraction off, so a change from 0.2 to 0.8 reads as the same value and
        // is not logged.
        d.OnSpiderInput().Add([this](float v) { Note("OnSpiderInput", " " + std::to_string(static_cast<int>(v))); });
        d.OnInteract().Add(plain("OnInteract"));
        d.OnPlayerAttaching().Add(plain("OnPlayerAttaching"));
        d.OnPlayerDeattaching().Add(plain("OnPlayerDeattaching"));
        d.OnPrimaryPush().Add(plain("OnPrimaryPush"));
        d.OnPrimaryRelease().Add(plain("OnPrimaryRelease"));
        d.OnAlternativeRelease().Add(plain("OnAlternativeRelease"));
        d.OnShootStart().Add(plain("OnShootStart"));
        d.OnShootFinish().Add(plain("OnShootFinish"));
        d.OnBuild().Add(plain("OnBuild"));
        d.OnTake().Add(plain("OnTake"));
        d.OnSkip().Add(plain("OnSkip"));
    }
    void SetFrame(long long frame) { m_Frame = frame; }

private:
    // An event continues when the same name came in the frame just before with the same text.
    // OnInput (1.00, 0.00) raised in frames 5, 6 and 7 is logged at 5 only, and (0.00, 0.00) at 8
    // is logged because the text differs. Two raises within one frame are both logged, as the
    // stored frame is then the current one, so a doubled event shows up in the counts below.
    void Note(const std::string& name, const std::string& value)
    {
        auto& last = m_Last[name];
        const bool continues = last.frame == m_Frame - 1 && last.value == value;
        // Stored even when nothing is logged; otherwise a long run would look new again in its
        // third frame.
        last = {m_Frame, value};
        if (!continues)
            engine::Logger::Info("dispatcher frame " + std::to_string(m_Frame) + ": " + name + value);
    }
    struct Seen {
        // Far enough below zero that the first raise in frame 0 is not taken for a continuation;
        // -1 would hide an event with an empty value.
        long long frame = -10;
        std::string value;
    };
    std::map<std::string, Seen> m_Last;
    long long m_Frame = 0;
};

} // namespace

TEST(HeadlessInputScript, KeysAndTheStickOfTheScriptReachTheDispatcher)
{
    // The inner block closes the stream, so the text is on disk before the application reads it.
    const std::string script = ::testing::TempDir() + "durnhold_input_script.txt";
    {
        std::ofstream out(script);
        // Each line gives a frame, a control and its value, with two numbers for a stick. The
        // comment line is not counted, which leaves the 8 events expected in the log.
        out << "# interact, walk right, aim with the stick, open the construction window\n"
               "2  <Keyboard>/e 1\n"
               "3  <Keyboard>/e 0\n"
               "5  <Keyboard>/d 1\n"
               "8  <Keyboard>/d 0\n"
               "10 <Gamepad>/rightStick 0.6 0.8\n"
               "14 <Gamepad>/rightStick 0 0\n"
               "16 <Keyboard>/b 1\n"
               "17 <Keyboard>/b 0\n";
    }
    // The input system and the mode are shared by the whole process, so whatever an earlier test
    // left is cleared first.
    engine::input::InputSystem::Main().Reset();
    InputModeUtil::Reset();

    engine::AppOptions options;
    options.headless = true;
    options.contentDir = DURNHOLD_SOURCE_DIR "/content";
    options.inputScript = script;
    options.mobile = true; // the phone build: the stick becomes drill presses
    const testsupport::MobileSwitch mobile(false); // put back once the run is over
    engine::Application app(options);
    ASSERT_TRUE(app.Start());
    auto echo = std::make_shared<engine::StderrSink>(); // the run's log in the test's output
    engine::Logger::AddSink(echo);
    engine::ScopedCapture log;
    {
        // The inner block destroys the game and the listener before the application stops.
        DurnholdGame game;
        game.Boot(app);
        auto& dispatcher = game.ProjectContainer()->Resolve<PlayerInputSystemHandler>();
        // The cast makes both sides pointers to the same base, so the check holds only if both
        // lookups give one object.
        EXPECT_EQ(&game.ProjectContainer()->Resolve<IAimInput>(), static_cast<IAimInput*>(&dispatcher));
        game.ProjectContainer()->Resolve<TimeEntity>().Start(); // the run's clock is going
        DispatcherLog events(dispatcher);
        for (long long frame = 0; frame < 20; ++frame) {
            // Set ahead of RunFrame, because events are raised inside it and are stamped with this
            // number. Counting from 0 keeps the stamps in step with the script's frames, and 20
            // frames go past its last event at 17.
            events.SetFrame(frame);
            app.RunFrame();
        }
        game.Shutdown(app);
    }
    app.Stop();
    engine::Logger::RemoveSink(echo);

    EXPECT_TRUE(log->Contains("input script '" + script + "': 8 events"));
    const char* expected[] = {
        "dispatcher frame 0: OnAimInput (0.00, 0.00)",
        "dispatcher frame 0: OnInput (0.00, 0.00)",
        "InputActions\tShifting Input Mode to Touch\n\t\tCause: E",
        "dispatcher frame 2: OnInteract",
        "dispatcher frame 2: OnPlayerAttaching",
        "dispatcher frame 2: OnPlayerDeattaching",
        "dispatcher frame 5: OnInput (1.00, 0.00)",
        "dispatcher frame 8: OnInput (0.00, 0.00)",
        "dispatcher frame 10: OnAimInput (0.60, 0.80)",
        "dispatcher frame 10: OnPrimaryPush",
        "dispatcher frame 10: OnShootStart",
        "dispatcher frame 14: OnAimInput (0.00, 0.00)",
        "dispatcher frame 14: OnPrimaryRelease",
        "dispatcher frame 14: OnShootFinish",
        "dispatcher frame 16: OnBuild",
    };
    // Count compares whole lines, so each must occur exactly once; the order among them is not
    // checked.
    for (const char* line : expected)
        EXPECT_EQ(log->Count(line), 1u) << line;
    EXPECT_EQ(log->CountContaining("OnPrimaryPush"), 1u) << "one push per hold";
    EXPECT_EQ(log->CountContaining("OnPrimaryRelease"), 1u) << "the resting stick releases only its own push";
    EXPECT_EQ(log->CountContaining("OnShootFinish"), 1u);
    EXPECT_EQ(log->CountContaining("OnTake"), 0u);
    EXPECT_EQ(InputModeUtil::CurrentInputMode(), InputMode::Touch);
    InputModeUtil::Reset();
    std::remove(script.c_str());
}
