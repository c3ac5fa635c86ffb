#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "app/FlowingTipsLayout.h"
#include "localization/Language.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/LocalGameCenter.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/RecordingDevice.h"
#include "platform/StoredDateTime.h"
#include "profile/LeaderboardManager.h"
#include "profile/ProfileManager.h"
#include "shell/FlowingTipsScript.h"

using namespace Tessera;
using Engine::GameCenter;
using Engine::LocalDateTime;

namespace {

// A service whose sign-in fails; it records what reaches it.
class FailingGameCenter final : public GameCenter {
public:
    int submits = 0, shows = 0;
    // Answers at once, inside the call, with no success and an empty player, so a caller must cope
    // with its callback running before SignIn returns.
    void SignIn(SignInDone done) override { done(false, {}); }
    void Submit(std::int64_t, std::string_view) override { ++submits; }
    std::vector<Entry> Entries(std::string_view) const override { return {}; }
    void ShowBoards() override { ++shows; }
};

class LeaderboardTest : public ::testing::Test, public ProfileFixture {
protected:
    LeaderboardTest() {
        auto device = std::make_unique<Engine::RecordingDevice>();
        clock = device.get();
        // A fixed date makes the dates of board entries predictable; the ranking test moves it on
        // by a day per submission.
        clock->SetNow(LocalDateTime::FromCivil(2026, 5, 1, 12, 0, 0));
        Engine::SetDevice(std::move(device));
        Engine::SceneObject* canvas = harness.GetScene().CreateObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        // The toast has to exist in the scene before a test asks FlowingTipsScript for the shown
        // text.
        FlowingTipsLayout::Build(canvas);
        profile = ProfileManager::Instance();
        harness.Step();
    }
    // The returned pointer stays usable only while this service is installed, since the engine
    // owns it. The second callback captures the fixture and counts each request to show the
    // boards.
    Engine::LocalGameCenter* InstallLocal(std::string name) {
        auto local =
            std::make_unique<Engine::LocalGameCenter>([name] { return name; }, [this] { ++shown; });
        Engine::LocalGameCenter* raw = local.get();
        Engine::SetGameCenter(std::move(local));
        return raw;
    }
    // Keeps the order in which the service returns its entries, so comparing the result also
    // checks the ranking.
    std::vector<std::int64_t> Values(const GameCenter& service, const char* board) const {
        std::vector<std::int64_t> out;
        for (const GameCenter::Entry& e : service.Entries(board))
            out.push_back(e.value);
        return out;
    }

    Engine::RecordingDevice* clock = nullptr;
    ProfileManager* profile = nullptr;
    int shown = 0;
};

TEST_F(LeaderboardTest, ALocalBoardKeepsTheTenBestAndAnEqualValueRanksBelowTheOlderOne) {
    Engine::LocalGameCenter* local = InstallLocal("Ann");
    int day = 1;
    const auto submit = [&](std::int64_t v) {
        clock->SetNow(LocalDateTime::FromCivil(2026, 5, day++, 12, 0, 0));
        local->Submit(v, "B");
    };
    for (std::int64_t v : {50, 10, 90, 50, 70, 20, 30, 40, 60, 80})
        submit(v);
    EXPECT_EQ(Values(*local, "B"),
              (std::vector<std::int64_t>{90, 80, 70, 60, 50, 50, 40, 30, 20, 10}));
    const std::vector<GameCenter::Entry> entries = local->Entries("B");
    EXPECT_EQ(entries[4].date.Day(), 1) << "the first 50 keeps the higher rank";
    EXPECT_EQ(entries[5].date.Day(), 4);

    submit(10);  // equals the tenth: not kept
    submit(5);
    EXPECT_EQ(local->Entries("B"), entries);
    submit(55);  // enters, the last one drops out
    EXPECT_EQ(Values(*local, "B"),
              (std::vector<std::int64_t>{90, 80, 70, 60, 55, 50, 50, 40, 30, 20}));
    EXPECT_TRUE(local->Entries("Other").empty()) << "boards are separate";

    // A damaged entry in the store is dropped with a warning; the rest stay readable.
    Engine::LogCapture log;
    const std::string key = std::string(Engine::LocalGameCenter::kKeyPrefix) + "B";
    Engine::Preferences().SetString(key, "oops;" + Engine::Preferences().GetString(key));
    EXPECT_EQ(local->Entries("B").size(), 10u);
    EXPECT_TRUE(log.Contains("unreadable entries dropped: 1", Engine::LogLevel::Warning));
}

TEST_F(LeaderboardTest, AForgedBoardIsReadAsItsTenBestSortedInRangeAndWrittenBackSo) {
    auto local = std::make_unique<Engine::LocalGameCenter>(
        [] { return std::string("Ann"); }, [] {},
        Engine::LocalGameCenter::ValueRange{0, std::numeric_limits<int>::max()});
    const std::string key = std::string(Engine::LocalGameCenter::kKeyPrefix) + "B";
    const std::string date =
        Engine::StoredDateTime::ToText(LocalDateTime::FromCivil(2026, 4, 1, 12, 0, 0));
    // 10,000 rows in no order, one far below the range and one far above it.
    std::string forged = std::to_string(std::numeric_limits<std::int64_t>::min()) + "," + date;
    for (int i = 0; i < 10000; ++i)
        forged += ";" + std::to_string((i * 7919) % 10000) + "," + date;
    forged += ";" + std::to_string(std::numeric_limits<std::int64_t>::max()) + "," + date;
    Engine::Preferences().SetString(key, forged);

    const std::vector<std::int64_t> best = {
        std::numeric_limits<int>::max(), 9999, 9998, 9997, 9996, 9995, 9994, 9993, 9992, 9991};
    EXPECT_EQ(Values(*local, "B"), best);
    // A value that does not enter still leaves the store holding only the list it reads as.
    local->Submit(5, "B");
    EXPECT_EQ(Values(*local, "B"), best);
    const std::string stored = Engine::Preferences().GetString(key);
    EXPECT_EQ(std::count(stored.begin(), stored.end(), ';'), 9) << "ten rows";
    local->Submit(-3, "B");  // out of range: held to 0, which does not enter either
    EXPECT_EQ(Values(*local, "B"), best);
}

// Both routes to a sign-in are tried: storing a best score, which would upload it, and asking for
// the boards. Neither may log, show a toast or produce a dump.
TEST_F(LeaderboardTest, WithoutAServiceEveryEntryPointIsInert) {
    ASSERT_FALSE(LeaderboardManager::HasService());
    Engine::LogCapture log;
    profile->SetBestScore(400, GameMode::Classic);
    LeaderboardManager::getInstance()->Authenticate(LeaderboarMode::SHOW_BOARD);
    harness.Step();
    EXPECT_FALSE(log.Contains("Authentication"));
    EXPECT_EQ(FlowingTipsScript::Instance()->ShownText(), "");
    EXPECT_TRUE(LeaderboardManager::Dump().is_null());
}

TEST_F(LeaderboardTest, AFailedSignInShowsTheToastForBothPurposesAndChangesNothing) {
    auto failing = std::make_unique<FailingGameCenter>();
    FailingGameCenter* service = failing.get();
    Engine::SetGameCenter(std::move(failing));
    const std::string tip = Language::getInstance()->GetValue(Language::gameCenterOpenTips);
    ASSERT_NE(tip, Language::gameCenterOpenTips) << "the table has the text";
    for (LeaderboarMode mode : {LeaderboarMode::SHOW_BOARD, LeaderboarMode::UPLOAD_SCORE}) {
        Engine::LogCapture log;
        if (mode == LeaderboarMode::UPLOAD_SCORE)
            profile->SetBestScore(400, GameMode::Classic);  // signs in to upload
        else
            LeaderboardManager::getInstance()->Authenticate(mode);
        harness.Step();
        EXPECT_EQ(FlowingTipsScript::Instance()->ShownText(), tip);
        EXPECT_TRUE(log.Contains("Authenticationed Fail!"));
        EXPECT_FALSE(log.Contains("Authentication successful"));
        harness.Advance(15);  // the toast drifts away
    }
    EXPECT_EQ(service->submits, 0);
    EXPECT_EQ(service->shows, 0);
    EXPECT_FALSE(LeaderboardManager::getInstance()->isAutheticateFail);
    EXPECT_FALSE(Engine::Preferences().HasKey(std::string(LeaderboardManager::kReportedKeyPrefix) +
                                              LeaderboardManager::QuadrixClassicModeBestScore));
}

TEST_F(LeaderboardTest, ASignInUploadsEachChangedValueOnceAndShowsTheBoardsWhenAsked) {
    Engine::LocalGameCenter* local = InstallLocal("Ann");
    Engine::LogCapture log;
    // A game over stores the new best, then the total: two sign-ins.
    profile->SetBestScore(300, GameMode::Blast);
    profile->SetTotalScore(300, GameMode::Blast);
    harness.Step();
    EXPECT_TRUE(log.Contains("Authentication successful"));
    EXPECT_TRUE(log.Contains("Username: Ann User ID: local"));
    EXPECT_EQ(Values(*local, LeaderboardManager::QuadrixBlastModeBestScore),
              (std::vector<std::int64_t>{300}));
    EXPECT_EQ(Values(*local, LeaderboardManager::QuadrixBlastModeTotalScore),
              (std::vector<std::int64_t>{300}));
    EXPECT_TRUE(Values(*local, LeaderboardManager::QuadrixClassicModeBestScore).empty())
        << "no game, no entry";
    EXPECT_EQ(shown, 0);

    // The next game is no new best: only the total moves on.
    profile->SetTotalScore(420, GameMode::Blast);
    LeaderboardManager::getInstance()->Authenticate(LeaderboarMode::SHOW_BOARD);
    harness.Step();
    EXPECT_EQ(Values(*local, LeaderboardManager::QuadrixBlastModeBestScore),
              (std::vector<std::int64_t>{300}));
    EXPECT_EQ(Values(*local, LeaderboardManager::QuadrixBlastModeTotalScore),
              (std::vector<std::int64_t>{420, 300}));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(LeaderboardManager::getInstance()->signedInPlayerName, "Ann");
    const auto dump = LeaderboardManager::Dump();
    EXPECT_EQ(dump.size(), LeaderboardManager::Boards().size());
    EXPECT_EQ(dump[LeaderboardManager::QuadrixBlastModeTotalScore][0]["score"], 420);
}

}  // namespace
