/*
 * Tests the on-screen log in two parts: how one log line is turned into the text of a row, and how
 * the panel behaves in the full game scene. The scene tests take their settings from a file in a
 * temporary folder, so that file has to be final before Start builds the scene. After that a test
 * logs lines or clicks, advances the harness so the overlay can take them in, and compares the
 * rows in view with what was logged.
 */
#include "app/LogOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameScene.h"
#include "platform/Assets.h"
#include "platform/Button.h"
#include "platform/DataFolder.h"
#include "platform/Harness.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "support/AdvertsOff.h"
#include "support/GridAndLoop.h"
#include "support/LoggerHelper.h"
#include "support/TempFolder.h"
#include "theme/TextColorTag.h"

using namespace Tessera;
using Support::LoggerHelper;

namespace {

TEST(LogOverlayRow, ARowShowsTheLineWithoutMarkupOrDateAndCutToWhatItHolds) {
    const std::string longRun(60, 'x');
    const std::string cjk = "资源加载失败";
    struct Case {
        std::string line;
        std::string row;
    };
    // Colour tags and the date go, the time stays, a line break becomes " | " and a trailing
    // carriage return is dropped. A run of 60 is split as 48 + 12; after "/res/" the count starts
    // afresh, so a slash ends a run just as a space does.
    const Case cases[] = {
        {"2026-03-14 09:26:53,589 [INFO]: shown", "09:26:53,589 [INFO]: shown"},
        {"[ff0000]2026-03-14 09:26:53,589 [ERROR]: broken[-]", "09:26:53,589 [ERROR]: broken"},
        {"12:00 [EXCEPT]: while loading\nbad cast\r", "12:00 [EXCEPT]: while loading | bad cast"},
        {"at " + longRun, "at " + std::string(48, 'x') + " " + std::string(12, 'x')},
        {"path /res/" + longRun, "path /res/" + std::string(48, 'x') + " " + std::string(12, 'x')},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogOverlay::RowText(c.line), c.row) << c.line;

    // The cut: ASCII counts one, CJK two, and "…" marks what is left out.
    const std::string ascii = LogOverlay::RowText(std::string(300, 'a') + " end");
    EXPECT_TRUE(ascii.ends_with("…"));
    EXPECT_EQ(ascii.find("end"), std::string::npos);
    // 30 times six characters is 180, each three bytes in UTF-8, which is why the check below
    // divides the byte count by 3. One unit of the budget goes to the "…" and two to each
    // character: a budget of 11 would leave (11 - 1) / 2 = 5.
    std::string wide;
    for (int i = 0; i < 30; ++i)
        wide += cjk;
    const std::string cut = LogOverlay::RowText(wide);
    EXPECT_TRUE(cut.ends_with("…"));
    EXPECT_EQ((cut.size() - std::string("…").size()) / 3, (LogOverlay::kRowBudget - 1) / 2)
        << "half as many wide characters";
    EXPECT_TRUE(LogOverlay::IsErrorLine("[ff0000]x[-]"));
    EXPECT_FALSE(LogOverlay::IsErrorLine("x"));
}

// The whole game scene, with the mirror switched on by the configuration file as a support
// engineer would do it.
class LogOverlayTest : public ::testing::Test {
protected:
    LogOverlayTest() {
        // The members exist before this body runs, so config holds its default text and data its
        // folder. A test that needs other settings overwrites the file before it calls Start.
        Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
        Engine::DataFolder::Set(data.Path());
        std::filesystem::create_directories(data.Path() / "config");
        std::ofstream(data.Path() / "config" / "AppConfig.txt") << config;
    }
    void Start() {
        BuildScene(harness.GetScene());
        SwitchAdvertsOff();
        harness.Advance(0.5);
        overlay = harness.GetScene().FindComponent<LogOverlay>(true);
        ASSERT_NE(overlay, nullptr);
    }
    Engine::SceneObject* Panel() { return harness.Find("Canvas/LogOverlay/Panel"); }
    Engine::SceneObject* ShowButton() { return harness.Find("Canvas/LogOverlay/ShowLog"); }
    void Click(const std::string& path) {
        harness.Find("Canvas/LogOverlay/" + path)->GetComponent<Engine::Button>()->Click();
        harness.Advance(0.3);
    }
    // The texts of the rows that show, top to bottom.
    std::vector<std::string> ShownRows() {
        // Y grows upwards, so it is negated to sort the top row first: rows at 300 and 200 get the
        // keys -300 and -200.
        std::vector<std::pair<float, std::string>> rows;
        for (const auto& item : overlay->list->Items()) {
            Engine::SceneObject* row = item.Get();
            if (row != nullptr && row->ActiveInHierarchy())
                rows.emplace_back(-row->GetTransform().Position().y,
                                  row->GetComponent<Engine::Text>()->GetText());
        }
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> out;
        for (auto& r : rows)
            out.push_back(r.second);
        return out;
    }

    std::string config = "showLogOnUI true\nisDebug false\n";
    // Declared before harness, so the folder is destroyed after the scene that works with it.
    TempFolder data;
    Engine::Harness harness;
    LogOverlay* overlay = nullptr;
};

TEST_F(LogOverlayTest, WithTheMirrorOffNothingShows) {
    config = "showLogOnUI false\n";
    // Opening the stream empties the file and replaces the text the constructor wrote; assigning
    // config alone would change nothing.
    std::ofstream(data.Path() / "config" / "AppConfig.txt") << config;
    Start();
    LoggerHelper::Error("an error nobody is shown");
    harness.Advance(0.2);
    EXPECT_FALSE(Panel()->ActiveInHierarchy());
    EXPECT_FALSE(ShowButton()->ActiveInHierarchy());
}

TEST_F(LogOverlayTest, TheListFollowsNewLinesAtItsEndAndStaysPutWhileReadFurtherUp) {
    Start();
    ASSERT_TRUE(Panel()->ActiveInHierarchy());
    for (int i = 0; i < 60; ++i)
        LoggerHelper::Info("line " + std::to_string(i));
    harness.Advance(0.2);
    std::vector<std::string> rows = ShownRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(rows.back().find("line 59"), std::string::npos) << "the newest line shows";
    // Lines is the full list, not the rows in view, so it is held against the logger's whole log.
    EXPECT_EQ(overlay->Lines().size(), LoggerHelper::localShowLog().size());

    // Read further up: a new line leaves the rows in view alone.
    overlay->list->SetScrollRectPos(0.0f);
    harness.Advance(0.2);
    const std::vector<std::string> top = ShownRows();
    ASSERT_FALSE(top.empty());
    // Position 0 is the top of the list, so the first row is the oldest line, compared in the form
    // RowText gives it.
    EXPECT_EQ(top.front(), LogOverlay::RowText(LoggerHelper::localShowLog().front()));
    LoggerHelper::Info("line 60");
    harness.Advance(0.2);
    EXPECT_EQ(ShownRows(), top);
    EXPECT_EQ(overlay->Lines().size(), LoggerHelper::localShowLog().size()) << "but it has it";

    // Back at the end, it follows again.
    overlay->list->SetScrollRectPos(1.0f);
    harness.Advance(0.2);
    LoggerHelper::Info("line 61");
    harness.Advance(0.2);
    EXPECT_NE(ShownRows().back().find("line 61"), std::string::npos);
}

TEST_F(LogOverlayTest, TheErrorsTabListsOnlyErrorsInTheirColourAndHideFoldsThePanel) {
    Start();
    Engine::SceneObject* empty = harness.Find("Canvas/LogOverlay/Panel/Empty");
    Click("Panel/Errors");
    EXPECT_TRUE(empty->ActiveInHierarchy()) << "no error yet";
    // Logged beside the error so the filter has something to leave out.
    LoggerHelper::Info("fine");
    LoggerHelper::Error("broken");
    harness.Advance(0.2);
    EXPECT_FALSE(empty->ActiveInHierarchy());
    EXPECT_EQ(overlay->CurrentFilter(), LogOverlay::Filter::Errors);
    ASSERT_EQ(overlay->Lines(), LoggerHelper::localShowLog_error());
    const std::vector<std::string> rows = ShownRows();
    // Holds only while the errors are few enough to fit in view, as ShownRows sees active rows
    // alone.
    ASSERT_EQ(rows.size(), overlay->Lines().size());
    EXPECT_NE(rows.back().find("[ERROR]: broken"), std::string::npos);
    for (const auto& item : overlay->list->Items()) {
        if (item.Get() != nullptr && item.Get()->ActiveInHierarchy()) {
            EXPECT_EQ(item.Get()->GetComponent<TextColorTag>()->ColorTag(), "LogErrorText");
        }
    }
    EXPECT_TRUE(harness.Find("Canvas/LogOverlay/Panel/Errors/Selected")->ActiveInHierarchy());
    EXPECT_FALSE(harness.Find("Canvas/LogOverlay/Panel/All/Selected")->ActiveInHierarchy());

    Click("Panel/Hide");
    EXPECT_FALSE(Panel()->ActiveInHierarchy());
    EXPECT_TRUE(ShowButton()->ActiveInHierarchy());
    Click("ShowLog");
    EXPECT_TRUE(Panel()->ActiveInHierarchy());
    EXPECT_FALSE(ShowButton()->ActiveInHierarchy());
}

}  // namespace
