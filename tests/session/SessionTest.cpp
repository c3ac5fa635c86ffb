#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>
#include <vector>

#include "ads/AdManager.h"
#include "board/GameFixture.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Pointer.h"
#include "platform/PreferenceStore.h"
#include "platform/SaveNow.h"
#include "platform/Text.h"
#include "platform/UIGroup.h"
#include "platform/UIRect.h"
#include "session/GameProgressTracker.h"
#include "session/InGameMessage.h"
#include "session/RotationShapeBtnScript.h"
#include "session/ScoreAnimator.h"

namespace Tessera::Testing {
namespace {

class SessionTest : public GameFixture {
protected:
    std::vector<std::string> events;
    // Called before Start, so that the start of the game is logged as well.
    void Listen() {
        GamePlayUI::OnGameStartedEvent.Attach(
            [this](GameMode m) { events.push_back(std::string("started ") + GameModeName(m)); });
        GamePlayUI::OnShapePlacedEvent.Attach([this] { events.push_back("placed"); });
        GamePlayUI::OnGameOverEvent.Attach(
            [this](GameMode m) { events.push_back(std::string("over ") + GameModeName(m)); });
    }
    std::string Stored() { return Engine::Preferences().GetString("gameProgress_Classic"); }
};

// Points are blocks x 20 + lines x 100 + lines x (lines - 1) x 50. Three lines with five blocks
// give 100 + 300 + 300 = 700, and a single line gets no bonus.
TEST(ScorePoints, WorkedExamplesAndTheClamp) {
    struct Case {
        int lines, blocks, expected;
    } cases[] = {{2, 4, 380}, {3, 5, 700}, {0, 3, 60}, {1, 1, 120}, {6, 0, 6 * 100 + 30 * 50}};
    for (const Case& c : cases)
        EXPECT_EQ(ScoreManager::Points(c.lines, c.blocks, 20, 100, 50), c.expected) << c.lines;
    // Both the product and the running total stop at INT_MAX. Plain int arithmetic would overflow
    // here, which is undefined behaviour in C++.
    EXPECT_EQ(ScoreManager::Points(1, 1, INT_MAX, INT_MAX, 50), INT_MAX);
    EXPECT_EQ(ScoreManager::AddClamped(INT_MAX - 10, 380), INT_MAX);
    EXPECT_EQ(ScoreManager::AddClamped(1000, 380), 1380);
}

TEST_F(SessionTest, ScoreCountsUpAndFloatsAtTheLine) {
    settings->blockScore = 20;  // three blocks make the +60 that counts up in steps of 6
    Start();
    ScoreManager& score = *ui->scoreManager;
    score.Score = 12000;
    score.AddScore(0, 3, {});
    EXPECT_EQ(score.Score, 12060);
    EXPECT_EQ(score.scoreAnimator->txtAnimatingScore->GetText(), "+60");
    EXPECT_EQ(score.scoreAnimator->scoereAnim->LastTrigger(), "Animate");
    // The first step shows within the call, before any time passes, while Score itself already
    // holds the full 12060.
    EXPECT_EQ(score.txtScore->GetText(), "12,006");  // first of nine steps of 6
    h.Advance(0.4);
    EXPECT_EQ(score.txtScore->GetText(), "12,060");

    // Adding less than 10 shows the old value through the steps, then jumps.
    score.AddScore(0, 0, {});
    // Changed on the manager and not in the settings, because it scores with its own value while a
    // game runs.
    score.blockScore = 7;
    // A step is a tenth of the points in whole numbers, and 7 / 10 is 0. The display therefore
    // stays at 12,060 until the last step sets 12,067.
    score.AddScore(0, 1, {});
    EXPECT_EQ(score.txtScore->GetText(), "12,060");
    h.Advance(0.4);
    EXPECT_EQ(score.txtScore->GetText(), "12,067");

    // The trigger depends on the lines: none gives "Animate", one "Eliminate" and two "Combo". The
    // third argument is where the points float.
    score.AddScore(1, 3, {0, 55, 0});
    EXPECT_EQ(score.scoreAnimator->scoereAnim->LastTrigger(), "Eliminate");
    EXPECT_EQ(score.scoreAnimator->Owner()->Rect()->AnchoredPosition(), Engine::Vector2(0, 55));
    score.AddScore(2, 3, {});
    EXPECT_EQ(score.scoreAnimator->comboAnim->LastTrigger(), "Combo");
}

TEST_F(SessionTest, DropScoresAtTheLinesItClears) {
    Start();
    // Row 7 full but for column 7, column 7 full but for row 7: a dot there clears both.
    for (int i = 0; i < 7; ++i) {
        Cell(7, i).PlaceBlock("B1");
        Cell(i, 7).PlaceBlock("B1");
    }
    Deal(0, "Dot");
    ASSERT_TRUE(GameDriver::Drop(0, 7, 7));
    // The bonus factor for two lines is 2 x (2 - 1) = 2, which happens to equal the number of
    // lines.
    EXPECT_EQ(ui->scoreManager->Score, settings->blockScore + 2 * settings->singleLineBreakScore +
                                           2 * settings->multiLineScoreMultiplier);
    // With a row and a column cleared together the points float at the centre; a single row, as
    // below, puts them at its own height with x still 0.
    EXPECT_EQ(ui->scoreManager->scoreAnimator->Owner()->Rect()->AnchoredPosition(),
              Engine::Vector2(0, 0));

    Fill({"", "", "#######.", "", "", "", "", ""});
    Deal(0, "Dot");
    ASSERT_TRUE(GameDriver::Drop(0, 2, 7));
    // Any cell of row 2 would do, since only the height of the row is needed.
    const float rowY = Cell(2, 4).Owner()->Rect()->AnchoredPosition().y;
    EXPECT_EQ(ui->scoreManager->scoreAnimator->Owner()->Rect()->AnchoredPosition(),
              Engine::Vector2(0, rowY));
}

TEST_F(SessionTest, EventsSaveAndTheEndOfAGame) {
    Listen();
    Start();
    EXPECT_EQ(events, std::vector<std::string>{"started Classic"});
    // Two containers left with a piece that fits nowhere, the third with a dot that fits.
    Fill({"######.#", "########", "########", "########", "########", "########", "########",
          "######.."});
    Deal(0, "Dot");
    Deal(1, "Square3");
    Deal(2, "Square3");
    ASSERT_TRUE(GameDriver::Drop(0, 7, 6));
    EXPECT_EQ(Piece(0), nullptr);
    EXPECT_EQ(events.back(), "placed");
    h.Advance(0.9);
    EXPECT_FALSE(Engine::Preferences().HasKey("gameProgress_Classic"));  // not before 1.0 s
    h.Advance(0.15);
    ASSERT_TRUE(Engine::Preferences().HasKey("gameProgress_Classic"));
    const auto record = nlohmann::ordered_json::parse(Stored());
    std::vector<std::string> members;
    for (const auto& [key, value] : record.items())
        members.push_back(key);
    EXPECT_EQ(members,
              (std::vector<std::string>{
                  "gridData", "currentShapesInfo", "allBombInfo", "score", "totalLinesCompleted",
                  "rescueDone", "rotaionShapeRemainTime", "chageShapeRemainTime", "rotaionAllow",
                  "remainingTimer", "totalShapesPlaced", "awaitingRescue", "gameOverReason"}));
    EXPECT_EQ(record["gridData"].size(), 8u);
    EXPECT_EQ(record["gridData"][7],
              "False-B1,False-B1,False-B1,False-B1,False-B1,False-B1,False-B1,True-Empty");
    EXPECT_TRUE(record["allBombInfo"].empty());
    EXPECT_EQ(record["remainingTimer"], 0);
    EXPECT_EQ(record["currentShapesInfo"][0]["shapeName"], "");
    EXPECT_EQ(record["currentShapesInfo"][1]["shapeName"], "Square3");

    // One cell is left and the tray refills only when empty: the two big pieces fit nowhere,
    // so the end was reported 0.6 s after the drop; 1.5 s later the game is over.
    EXPECT_FLOAT_EQ(Piece(1)->GetComponent<Engine::UIGroup>()->Alpha(), 0.5f);
    EXPECT_TRUE(ui->IsEnding());
    EXPECT_EQ(ui->inGameMessage->txtMessageText->GetText(), "No space left!");
    h.Advance(1.6);
    EXPECT_EQ(events.back(), "over Classic");
    EXPECT_FALSE(Engine::Preferences().HasKey("gameProgress_Classic"));
}

TEST_F(SessionTest, EndIsReportedSixTenthsOfASecondAfterTheDrop) {
    Start();
    Fill({"######.#", "########", "########", "########", "########", "########", "########",
          "######.."});
    Deal(0, "Dot");
    Deal(1, "Line2");
    Deal(2, "Line2");
    ASSERT_TRUE(GameDriver::Drop(0, 7, 6));  // two single cells are left: no pair fits
    EXPECT_EQ(ui->totalLinesCompleted, 0);
    // 0.55 s and then 0.65 s after the drop, which holds the report to 0.6 s from both sides.
    h.Advance(0.55);
    EXPECT_FALSE(ui->IsEnding());
    h.Advance(0.1);
    EXPECT_TRUE(ui->IsEnding());
    EXPECT_EQ(ui->currentGameOverReason, GameOverReason::GRID_FILLED);
}

TEST_F(SessionTest, ContinuesAStoredGame) {
    settings->classicModeSettings.allowRotation = false;
    Start();
    Fill({"##......", "", "", "", "", "", "", "......#."}, "B4");
    Deal(0, "L4", 90.0f);
    Deal(1, "T4", 180.0f);
    Deal(2, "Dot");
    ASSERT_TRUE(GameDriver::Drop(2, 4, 4));
    // Set after the drop but before its save runs, so these values go into the record. Setting
    // them after the next Advance would be too late.
    ui->setChageShapeRemainTime(1);
    ui->totalLinesCompleted = 5;
    h.Advance(1.1);
    const int score = ui->scoreManager->Score;
    const auto board = Board();

    // A new run of the game with the same store.
    ui->ResetGame();
    // The reset empties the running game but leaves the record, so all that is checked below was
    // read from the store.
    h.Step();
    ui->StartGamePlay(GameMode::Classic);
    h.Advance(1.0);
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Cell(0, 1).assignedSpriteTag, "B4");
    EXPECT_EQ(ui->scoreManager->Score, score);
    EXPECT_EQ(ui->scoreManager->txtScore->GetText(), std::to_string(score));
    EXPECT_EQ(ui->chageShapeRemainTime(), 1);
    EXPECT_EQ(ui->totalLinesCompleted, 5);
    ASSERT_NE(Piece(0), nullptr);
    EXPECT_EQ(Piece(0)->Owner()->Name(), "L4");
    EXPECT_FLOAT_EQ(Piece(0)->GetTransform().LocalEulerAngles().z, 90.0f);
    EXPECT_EQ(Piece(1)->Owner()->Name(), "T4");
    EXPECT_FLOAT_EQ(Piece(1)->GetTransform().LocalEulerAngles().z, 180.0f);
    // The container whose dot was played comes back empty; continuing a game does not refill the
    // tray.
    EXPECT_EQ(Piece(2), nullptr);
}

// Every member of the stored record after a rescue and a bought rotation, each with a value
// of its own, and the continued game takes them all back: no second rescue is offered.
TEST_F(SessionTest, TheStoredRecordKeepsARescueAndARotation) {
    settings->classicModeSettings.allowRotation = false;
    settings->classicModeSettings.allowRescueGame = true;
    Start();
    Fill({"########", "########", "########", "###.####", "########", "", "", ""});
    ui->OnRescueSuccessful();  // as the rescue screen grants it
    ui->onRotaionSuccessful();
    ui->setChageShapeRemainTime(1);
    h.Advance(2.5);
    ASSERT_TRUE(Engine::Preferences().HasKey("gameProgress_Classic"));
    const auto record = nlohmann::json::parse(Stored());
    const int lines = ui->totalLinesCompleted;
    ASSERT_GT(lines, 0);
    ASSERT_GT(ui->scoreManager->Score, 0);
    EXPECT_EQ(record["score"], ui->scoreManager->Score);
    EXPECT_EQ(record["totalLinesCompleted"], lines);
    EXPECT_EQ(record["rescueDone"], true);
    EXPECT_EQ(record["rotaionAllow"], true);
    EXPECT_EQ(record["rotaionShapeRemainTime"], GamePlayUI::TOOL_TIMES - 1);
    EXPECT_EQ(record["chageShapeRemainTime"], 1);
    EXPECT_EQ(record["remainingTimer"], 0);
    EXPECT_EQ(record["awaitingRescue"], false);
    // The rescue cleared the middle rows and columns; what was left is stored.
    EXPECT_EQ(record["gridData"][0],
              "False-B1,False-B1,True-Empty,True-Empty,True-Empty,False-B1,False-B1,False-B1");

    ui->ResetGame();
    h.Step();
    ui->StartGamePlay(GameMode::Classic);
    h.Advance(1.0);
    EXPECT_TRUE(ui->rescueDone);
    EXPECT_FALSE(ui->CanRescueGame());
    EXPECT_TRUE(ui->AllowRotaionInGame());
    EXPECT_EQ(ui->rotaionShapeRemainTime(), GamePlayUI::TOOL_TIMES - 1);
    EXPECT_EQ(ui->chageShapeRemainTime(), 1);
    EXPECT_EQ(ui->totalLinesCompleted, lines);
    EXPECT_EQ(ui->scoreManager->Score, record["score"].get<int>());
}

TEST_F(SessionTest, BrokenStoredGamesAreDroppedWithAWarning) {
    // Three kinds of damage: text that is not JSON, a grid whose second cell lacks its tag, and a
    // score that is not a number. Each must lead to a new, empty game, with the record removed so
    // that it is not read again.
    for (const char* text :
         {"{not json", R"({"gridData": ["True-Empty,False"]})", R"({"score": "many"})"}) {
        Engine::Preferences().SetString("gameProgress_Classic", text);
        // Has to exist before StartGamePlay, which is where the record is read and the warning
        // written.
        Engine::LogCapture log;
        ui->ResetGame();
        h.Step();
        ui->StartGamePlay(GameMode::Classic);
        EXPECT_TRUE(log.Contains("dropped", Engine::LogLevel::Warning)) << text;
        EXPECT_FALSE(Engine::Preferences().HasKey("gameProgress_Classic")) << text;
        EXPECT_EQ(Board()[0], "........") << text;
        EXPECT_EQ(ui->scoreManager->Score, 0);
    }
}

// A record of a newer version (one member more) continues, and counts stored at their maximum
// stop there on the next line instead of overflowing.
TEST_F(SessionTest, ANewerStoredGameContinuesAndItsSumsStopAtTheMaximum) {
    nlohmann::ordered_json game;
    const std::string empty =
        "True-Empty,True-Empty,True-Empty,True-Empty,True-Empty,"
        "True-Empty,True-Empty,True-Empty";
    game["gridData"] = {empty,
                        empty,
                        empty,
                        empty,
                        empty,
                        empty,
                        empty,
                        "False-B4,False-B4,False-B4,False-B4,False-B4,False-B4,False-B4,"
                        "True-Empty"};
    game["currentShapesInfo"] = nlohmann::ordered_json::array();
    for (int i = 0; i < 3; ++i)
        game["currentShapesInfo"].push_back(
            {{"isAdvanceShape", false}, {"shapeName", "Dot"}, {"shapeRotation", 0}});
    game["score"] = INT_MAX - 5;
    game["totalLinesCompleted"] = INT_MAX;
    game["comboStreak"] = 4;
    Engine::Preferences().SetString("gameProgress_Classic", game.dump());
    Engine::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("/comboStreak: unknown member skipped", Engine::LogLevel::Warning));
    EXPECT_EQ(Board()[7], "#######.");
    ASSERT_TRUE(GameDriver::Drop(0, 7, 7));
    h.Advance(0.1);
    EXPECT_EQ(Board()[7], "........");
    EXPECT_EQ(ui->totalLinesCompleted, INT_MAX);
    EXPECT_EQ(ui->scoreManager->Score, INT_MAX);
}

// A line clears from its middle outwards over a few frames; a save in between must not store
// the cells still waiting for their step, or a restart would bring them back.
TEST_F(SessionTest, ASaveWhileALineIsClearingStoresTheLineFree) {
    Start();
    Fill({"", "", "", "", "", "", "", "#######."}, "B4");
    Deal(0, "Dot");
    ASSERT_TRUE(GameDriver::Drop(0, 7, 7));
    ASSERT_EQ(Board()[7], "###..###");  // only the middle pair is cleared yet
    GameProgressTracker::Instance()->SaveProgress();
    const auto stored = nlohmann::json::parse(Stored());
    EXPECT_EQ(stored["gridData"][7].get<std::string>().find("False"), std::string::npos)
        << stored["gridData"][7];
}

TEST_F(SessionTest, QuittingOrLeavingWithinTheSaveDelayKeepsTheDrop) {
    // Quitting, the background and a hidden web page all reach the one save-now.
    const std::vector<std::pair<const char*, std::function<void()>>> leaves = {
        {"quit", [this] { h.GetScene().SendAppQuit(); }},
        {"background", [this] { h.GetScene().SendAppPause(true); }},
        {"page hidden", [] { Engine::SaveNow(); }},
    };
    Start();
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        SCOPED_TRACE(leaves[i].first);
        Deal(0, "Dot");
        ASSERT_TRUE(GameDriver::Drop(0, 0, static_cast<int>(i)));
        h.Advance(0.3);
        leaves[i].second();
        ASSERT_TRUE(Engine::Preferences().HasKey("gameProgress_Classic"));
        const auto stored = nlohmann::json::parse(Stored());
        std::string top;
        std::stringstream cells(stored["gridData"][0].get<std::string>());
        for (std::string cell; std::getline(cells, cell, ',');)
            top += cell.rfind("True", 0) == 0 ? '.' : '#';
        EXPECT_EQ(top, Board()[0]);
        EXPECT_EQ(top.substr(0, i + 1), std::string(i + 1, '#'));
        EXPECT_EQ(stored["score"], ui->scoreManager->Score);
        // Nothing waits any more: the delayed save is not written a second time.
        Engine::Preferences().DeleteKey("gameProgress_Classic");
        h.Advance(1.0);
        EXPECT_FALSE(Engine::Preferences().HasKey("gameProgress_Classic"));
    }
}

TEST_F(SessionTest, ModesWithoutSavingNeverStore) {
    settings->classicModeSettings.saveProgress = false;
    Start();
    Deal(0, "Dot");
    ASSERT_TRUE(GameDriver::Drop(0, 3, 3));
    // Well past the 1.0 s at which a saving mode would have written its record.
    h.Advance(2.5);
    EXPECT_FALSE(Engine::Preferences().HasKey("gameProgress_Classic"));
}

// An advert adapter that counts the banners asked of it.
struct BannerCounter : AdHelper {
    int* banners;
    explicit BannerCounter(int* b) : banners(b) {}
    void InitializeAdNetwork() override {}
    void ShowBanner() override { ++*banners; }
    void HideBanner() override {}
    bool IsInterstitialAvailable() override { return false; }
    void ShowInterstitial() override {}
    bool IsRewardedAvailable() override { return false; }
    void ShowRewarded() override {}
};

// Each showing of the game screen asks for the banner, not only the refresh minutes later.
TEST_F(SessionTest, ShowingTheGameScreenAsksForTheBanner) {
    int banners = 0;
    AdManager* ads = AdManager::Instance();
    AdSettings adSettings = Engine::Assets::LoadRecord<AdSettings>("AdSettings");
    adSettings.adsEnabled = true;
    adSettings.bannerAdsEnabled = true;
    ads->adSettings = adSettings;
    ads->adBehaviour = std::make_unique<BannerCounter>(&banners);
    ads->hasInitialised = true;
    Engine::SceneObject* screen = ui->Owner();
    screen->SetActive(false);
    h.Step();
    const int before = banners;
    screen->SetActive(true);
    h.Step();
    EXPECT_EQ(banners, before + 1);
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_EQ(banners, before + 2);
    ads->adBehaviour.reset();
}

// The record stays as loaded: the designer's rotation holds for every game of the run, a
// bought one lasts until the tray refills and leaves the record alone.
TEST_F(SessionTest, RotationLivesInTheSessionAndTheRecordStaysAsLoaded) {
    settings->classicModeSettings.allowRotation = true;
    Start();
    EXPECT_TRUE(ui->AllowRotaionInGame());
    ui->resetRotationState();
    EXPECT_FALSE(ui->AllowRotaionInGame());
    ui->RestartGame();
    EXPECT_TRUE(ui->AllowRotaionInGame());
    ui->ResetGame();
    ui->StartGamePlay(GameMode::Classic);
    EXPECT_TRUE(ui->AllowRotaionInGame());
    EXPECT_TRUE(settings->classicModeSettings.allowRotation);

    settings->classicModeSettings.allowRotation = false;
    ui->RestartGame();
    h.Advance(1.0);
    EXPECT_FALSE(ui->AllowRotaionInGame());
    ui->onRotaionSuccessful();
    EXPECT_TRUE(ui->AllowRotaionInGame());
    EXPECT_FALSE(settings->classicModeSettings.allowRotation);
    // A bought rotation lets a quick tap turn the piece.
    BlockShape* piece = Deal(0, "Line2");
    const Engine::Vector2 at = Engine::Camera::WorldToScreen(piece->GetTransform().Position());
    Engine::PointerInput::Press(at);
    h.Advance(0.1);
    Engine::PointerInput::Release(at);
    h.Advance(0.6);
    EXPECT_NEAR(piece->GetTransform().LocalEulerAngles().z, 270.0f, 0.01f);
    ui->ResetGame();
    ui->StartGamePlay(GameMode::Classic);
    EXPECT_FALSE(ui->AllowRotaionInGame());
}

TEST_F(SessionTest, AdvanceAlwaysRotatesWithUnlimitedCredits) {
    Start(GameMode::Advance);
    EXPECT_EQ(gamePlay->BoardSize(), 10);
    EXPECT_TRUE(ui->AllowRotaionInGame());
    EXPECT_TRUE(settings->advancedModeSettings.allowRotation);
    EXPECT_EQ(ui->rotaionShapeRemainTime(), GamePlayUI::kUnlimitedRotations);
    EXPECT_TRUE(ui->rotationShapeBtnScript->infinateTimeTxt->ActiveSelf());
    EXPECT_EQ(ui->chageShapeRemainTime(), 3);
    // kUnlimitedRotations marks an endless supply, so a successful rotation must leave it as it is
    // instead of counting it down.
    ui->onRotaionSuccessful();
    EXPECT_EQ(ui->rotaionShapeRemainTime(), GamePlayUI::kUnlimitedRotations);

    // Classic after it: the tutorial mode reads the classic settings.
    ui->ResetGame();
    ui->currentGameMode = GameMode::Tutorial;
    // Compares addresses, so it proves that the very same settings object is used and not one with
    // equal values.
    EXPECT_EQ(&ui->GetCurrentModeSettings(), &settings->classicModeSettings);
}

}  // namespace
}  // namespace Tessera::Testing
