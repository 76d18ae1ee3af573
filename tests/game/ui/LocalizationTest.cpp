// The text service over a small table in a content folder of its own, the localized labels, the fallback
// fonts of the current language, and the table and fonts the game ships.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontFallbacks.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/GameAssetTypes.h"
#include "game/core/preferences/PreferencesDefaultStrategy.h"
#include "game/core/settings/LocalizationSettings.h"
#include "game/ui/localization/Localization.h"
#include "game/ui/localization/LocalizationTable.h"
#include "game/ui/localization/LocalizedCanvasText.h"
#include "game/ui/localization/LocalizedString.h"
#include "game/ui/localization/WindowLayoutRecalculator.h"
#include "game/ui/settings/FontSettings.h"
#include "tests/game/core/save/PersistenceTestSupport.h"
#include "tests/support/TempDir.h"

namespace durnhold {
namespace {

// Runs the static text service, its labels and the font fallback list on a small table and font
// settings written to a temporary folder, and ends with the content the game ships. A language
// change goes from the service to its listeners, then to the active labels, while inactive labels
// compare languages when they are enabled. The service, the fallback list, the scheduler and the
// main registry are shared by the whole process, so the fixture resets them around a test. The
// service adopts its language on the first read, which is why the files and the registry must be
// in place before that.
class LocalizationTest : public testing::DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        PreferencesDefaultStrategy::Init();
        content.Write("Localization/Localization.csv", "Key,English,Russian,Description,French\n"
                                                       "UI/Play,Play,Играть,the button,Jouer\n"
                                                       "UI/Back,Back,Назад,,Retour\n");
        content.Write("Fonts/Latin.ttf", "");
        content.Write("Fonts/Cjk.ttf", "");
        content.Write("Fonts/Latin.json", R"({"$type": "Font", "File": "Latin.ttf"})");
        content.Write("Fonts/Cjk.json", R"({"$type": "Font", "File": "Cjk.ttf"})");
        // Latin serves the three languages of the table and Cjk serves Japanese, which the table
        // does not have. A test can thus tell the order made by the current language from one made
        // by hand.
        content.Write("Resources/FontSettings.json", R"({"$type": "FontSettings", "Fonts": [
            {"Asset": "Fonts/Latin", "Languages": ["English", "French", "Russian"]},
            {"Asset": "Fonts/Cjk", "Languages": ["Japanese"]}]})");
        assets = std::make_unique<engine::assets::AssetRegistry>(content.Path());
        RegisterGameAssetTypes(*assets);
        engine::assets::AssetRegistry::SetMain(assets.get());
        // The reset comes after the new registry is the main one, so the first read in a test
        // adopts its language afresh.
        Localization::Reset();
        engine::ui::FontFallbacks::Clear();
    }
    void TearDown() override
    {
        // Labels and windows go while the service and the registry still exist, and the scheduler
        // then drops tasks they may have left running.
        scene.reset();
        engine::async::Scheduler::Main().StopAll();
        Localization::Reset();
        engine::ui::FontFallbacks::Clear();
        // The main pointer is cleared before the registry is destroyed, so it never points at a
        // dead object.
        engine::assets::AssetRegistry::SetMain(nullptr);
        assets.reset();
        DataFolderTest::TearDown();
    }

    // The plain label is added first because the localized component writes its text there. SetId
    // translates at once, so callers can read the text without running a frame.
    LocalizedCanvasText& Label(const std::string& term, engine::SceneObject* parent = nullptr)
    {
        engine::SceneObject& o = scene->CreateObject(term, parent);
        o.AddComponent<engine::ui::Label>();
        auto& text = o.AddComponent<LocalizedCanvasText>();
        text.SetId(term);
        return text;
    }
    static std::string TextOf(const LocalizedCanvasText& t) { return t.Owner().GetComponent<engine::ui::Label>()->Text(); }
    const engine::ui::Font* FontAt(size_t i) { return engine::ui::FontFallbacks::List().at(i).Get(); }

    testsupport::TempDir content;
    std::unique_ptr<engine::assets::AssetRegistry> assets;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Menu", 1);
};

TEST_F(LocalizationTest, TheFirstReadAdoptsTheTablesLanguageAndPutsItsFontsFirstOnce)
{
    // This first read is what fills the font list, which SetUp left empty.
    EXPECT_EQ(Localization::Language(), "English");
    const auto* latin = assets->Load<engine::ui::Font>("Fonts/Latin");
    const auto* cjk = assets->Load<engine::ui::Font>("Fonts/Cjk");
    ASSERT_EQ(engine::ui::FontFallbacks::List().size(), 2u) << "the list starts from the settings' fonts";
    EXPECT_EQ(FontAt(0), latin);
    // Moving the other font to the front by hand makes a second reordering visible: if the next
    // read applied the language again, Latin would return to the front.
    engine::ui::FontFallbacks::MoveToFront(cjk);
    EXPECT_EQ(Localization::Language(), "English");
    EXPECT_EQ(FontAt(0), cjk) << "a later read reorders nothing";
    // The columns run English, Russian, French, but the service returns the names in alphabetical
    // order.
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "French", "Russian"}));
}

TEST_F(LocalizationTest, SettingALanguageAnnouncesItBeforeTheActiveLabelsChangeAndAnInactiveOneCatchesUpWhenEnabled)
{
    LocalizedCanvasText& play = Label("UI/Play");
    engine::SceneObject& hidden = scene->CreateObject("Hidden");
    LocalizedCanvasText& back = Label("UI/Back", &hidden);
    // The parent is switched off only after the label has shown its English text, so the test
    // starts from a label that was right once and then went stale.
    hidden.SetActive(false);
    ASSERT_EQ(TextOf(play), "Play");
    ASSERT_EQ(TextOf(back), "Back");
    int localized = 0;
    // Added after the label's first translation, so the counter sees later ones only.
    play.OnLocalized.Add([&] { ++localized; });

    std::vector<std::string> heard;
    // The listener records the label's text at the moment it is told, which proves the order: it
    // hears French while the label still reads Play.
    const auto connection = Localization::OnLanguageChanged.Add([&](const std::string& language) {
        heard.push_back(language + ", the label still showing " + TextOf(play));
    });
    Localization::SetLanguage("French");
    // The event is static and the handler refers to a local vector, so it must be removed before
    // the test ends.
    Localization::OnLanguageChanged.Remove(connection);
    EXPECT_EQ(heard, std::vector<std::string>{"French, the label still showing Play"});
    EXPECT_EQ(TextOf(play), "Jouer");
    EXPECT_EQ(play.LastLocalizedLanguage, "French");
    EXPECT_EQ(localized, 1);
    EXPECT_EQ(TextOf(back), "Back") << "inactive while the language changed";
    hidden.SetActive(true);
    EXPECT_EQ(TextOf(back), "Retour");
    EXPECT_EQ(back.LastLocalizedLanguage, "French");

    // Enabled again in the language it shows: no new translation.
    play.SetEnabled(false);
    // The label last localized in French and French is still current, so enabling it must not
    // raise OnLocalized again. The count stays at 1.
    play.SetEnabled(true);
    EXPECT_EQ(localized, 1);

    // An unknown language changes nothing and says so.
    engine::ScopedCapture log;
    Localization::SetLanguage("Klingon");
    EXPECT_EQ(Localization::Language(), "French");
    EXPECT_EQ(TextOf(play), "Jouer");
    EXPECT_EQ(log->CountContaining("No language \"Klingon\""), 1u);
}

TEST_F(LocalizationTest, LabelsWithoutATermAndLocalizedStringsWithoutOneShowTheirStandIns)
{
    LocalizedCanvasText& label = Label("UI/Play");
    int localized = 0;
    label.OnLocalized.Add([&] { ++localized; });
    label.SetId("");
    EXPECT_EQ(TextOf(label), "# No Translation #");
    EXPECT_EQ(localized, 1);

    LocalizedString fallback;
    // Fallback text makes the string non-empty but not valid: validity asks for a term, while
    // NotEmpty asks whether there is something to show.
    fallback.FallbackText = "Fallback";
    EXPECT_EQ(fallback.ToString(), "Fallback");
    EXPECT_FALSE(static_cast<bool>(fallback));
    EXPECT_FALSE(fallback.IsValid());
    EXPECT_TRUE(LocalizedStringExtensions::NotEmpty(&fallback));
    // The helpers take a pointer, and a null one counts as neither valid nor non-empty.
    EXPECT_FALSE(LocalizedStringExtensions::IsValid(nullptr));
    EXPECT_FALSE(LocalizedStringExtensions::NotEmpty(nullptr));
    const LocalizedString play("UI/Play");
    EXPECT_EQ(play.GetTranslation(), "Play");
    EXPECT_TRUE(LocalizedStringExtensions::IsValid(&play));
}

TEST(FontSettings, TheLanguagesFontsMoveToTheFrontTheLastListedFirst)
{
    engine::ui::Font x, a, b;
    FontSettings settings;
    // Matching fonts move to the front one by one in listed order. For Japanese, x a b becomes a x
    // b and then b a x, so the last listed match ends up first and the others keep their relative
    // order. Matching respects case, so the lower-case name moves nothing.
    settings.Fonts = {{&a, {"Japanese"}}, {&b, {"Japanese", "Korean"}}};
    struct Case {
        const char* language;
        std::vector<const engine::ui::Font*> after;
    } cases[] = {{"Japanese", {&b, &a, &x}}, {"English", {&x, &a, &b}}, {"Korean", {&b, &x, &a}}, {"japanese", {&x, &a, &b}}};
    for (const Case& c : cases) {
        // The list is set anew for each case, because an order left by the case before would
        // change the result.
        engine::ui::FontFallbacks::Set({&x, &a, &b});
        settings.ChangeFallbackOrder(c.language);
        std::vector<const engine::ui::Font*> got;
        for (const auto& f : engine::ui::FontFallbacks::List())
            got.push_back(f.Get());
        EXPECT_EQ(got, c.after) << c.language;
    }
    engine::ui::Font stranger;
    engine::ui::FontFallbacks::Set({&x});
    settings.ChangeFallbackOrder(&stranger);
    EXPECT_EQ(engine::ui::FontFallbacks::List().size(), 1u) << "a font not in the list is left alone";
    // The list holds pointers to fonts on this test's stack, so it is emptied before they go.
    engine::ui::FontFallbacks::Clear();
}

TEST_F(LocalizationTest, AWindowsContentShowsOnceItsLayoutMovedOrAfterTenFramesAtTheLatest)
{
    for (bool moves : {true, false}) {
        engine::Time::Reset();
        engine::SceneObject& window = scene->CreateObject("window");
        // The window stays inactive until the paths are set, so the recalculator first wakes with
        // them filled in.
        window.SetActive(false);
        auto& group = window.AddComponent<engine::ui::CanvasGroup>();
        engine::SceneObject& column = scene->CreateObject("Column", &window);
        column.AddComponent<engine::ui::RectTransform>();
        engine::SceneObject& control = scene->CreateObject("Control", &column);
        auto& recalculator = window.AddComponent<WindowLayoutRecalculator>();
        // The paths start at the window: a dot is the window itself, where the canvas group sits,
        // and the control is reached through its column.
        recalculator.CanvasGroup = ".";
        recalculator.LayoutGroup = "Column";
        recalculator.ControlObject = "Column/Control";
        window.SetActive(true);
        // The content is hidden as soon as the window becomes active, before a frame has run.
        EXPECT_EQ(group.Alpha, 0.0f);
        int frames = 0;
        // The bound of 20 lies above the recalculator's own limit, so a window that never shows
        // fails the checks below and does not hang the loop.
        while (group.Alpha == 0.0f && frames < 20) {
            // The control moves after two frames, so the third is the first that can notice it and
            // the count ends at 3. When it never moves, the count ends at MaxFrames.
            if (moves && frames == 2)
                control.SetPosition({0, 40}); // the layout has placed it
            engine::Time::BeginFrame(0.02f);
            engine::async::Scheduler::Main().Update();
            ++frames;
        }
        EXPECT_EQ(group.Alpha, 1.0f);
        EXPECT_EQ(frames, moves ? 3 : WindowLayoutRecalculator::MaxFrames) << (moves ? "it moved" : "it never moves");
        EXPECT_TRUE(recalculator.IsSettled());
    }
}

TEST(ShippedLocalization, EveryLanguageHasTheMenusTermsAndTheCjkLanguagesDrawFromTheCjkFont)
{
    engine::ScopedCapture log;
    engine::assets::AssetRegistry assets(std::string(DURNHOLD_SOURCE_DIR) + "/content");
    RegisterGameAssetTypes(assets);
    LocalizationTable table;
    // The table is loaded directly and not through the text service, so no stored language or
    // fallback has a part in the result.
    ASSERT_TRUE(table.Load(assets.ContentRoot() / LocalizationTable::DefaultFile));
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    const auto* settings = assets.Load<LocalizationSettings>("Resources/LocalizationSettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->LanguageSource, LocalizationTable::DefaultFile);
    const auto* fonts = assets.Load<FontSettings>("Resources/FontSettings");
    ASSERT_NE(fonts, nullptr);
    for (const char* language : LocalizationSettings::Languages) {
        EXPECT_TRUE(table.HasLanguage(language)) << language;
        for (const char* term : {"UI/Title", "UI/Play"})
            EXPECT_FALSE(table.Text(term, language).empty()) << term << " in " << language;
        // Each language must have its own name written in itself, under a term built from the
        // language's name, such as UI/Language_English.
        EXPECT_FALSE(table.Text(std::string("UI/Language_") + language, language).empty()) << language;
        // Exactly one font entry may claim a language. With none, choosing the language would move
        // no font to the front; with two, the one in front would depend on the order of the
        // entries.
        int serving = 0;
        for (const auto& entry : fonts->Fonts)
            serving += entry.HasLanguage(language) ? 1 : 0;
        EXPECT_EQ(serving, 1) << language << " has one font";
    }
    // The inner checks run only for an entry that has the language; the count of one above ensures
    // that there is such an entry.
    for (const char* cjk : {LocalizationSettings::KeyTableChinese, LocalizationSettings::KeyTableChineseTrad,
                            LocalizationSettings::KeyTableJapanese, LocalizationSettings::KeyTableKorean})
        for (const auto& entry : fonts->Fonts)
            if (entry.HasLanguage(cjk)) {
                ASSERT_NE(entry.Asset, nullptr);
                EXPECT_EQ(entry.Asset->File, "wqy-microhei.ttc") << cjk;
                // Pointers are compared, so both settings must lead to the same font object in
                // this registry and not merely to one with the same file name.
                EXPECT_EQ(entry.Asset, settings->ChineseFontAsset);
            }
    // The loop above finds a missing language but not a surplus one; the total catches a column
    // the settings do not expect.
    EXPECT_EQ(table.Languages().size(), 11u);
}

} // namespace
} // namespace durnhold
