#include "profile/LeaderboardManager.h"

#include "localization/Language.h"
#include "platform/GameCenter.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/StoredDateTime.h"
#include "profile/ProfileManager.h"
#include "shell/FlowingTipsScript.h"

namespace Tessera {

const std::vector<LeaderboardManager::Board>& LeaderboardManager::Boards() {
    static const std::vector<Board> boards = {
        {GameMode::Classic, false, QuadrixClassicModeBestScore},
        {GameMode::Classic, true, QuadrixClassicModeTotalScore},
        {GameMode::Timed, false, QuadrixTimeModeBestScore},
        {GameMode::Timed, true, QuadrixTimeModeTotalScore},
        {GameMode::Blast, false, QuadrixBlastModeBestScore},
        {GameMode::Blast, true, QuadrixBlastModeTotalScore},
        {GameMode::Advance, false, QuadrixAdvanceModeBestScore},
        {GameMode::Advance, true, QuadrixAdvanceModeTotalScore},
        {GameMode::Daily, false, QuadrixDailyChallengeBestScore},
        {GameMode::Daily, true, QuadrixDailyChallengeTotalScore},
    };
    return boards;
}

bool LeaderboardManager::HasService() {
    return Engine::GetGameCenter() != nullptr;
}

void LeaderboardManager::Authenticate(LeaderboarMode type) {
    if (!HasService())
        return;
    // The routine runs on the profile, the manager that lives as long as the scene.
    if (ProfileManager* host = ProfileManager::Instance())
        host->StartRoutine(AuthenticateCoroutine(type));
}

Engine::Routine LeaderboardManager::AuthenticateCoroutine(LeaderboarMode type) {
    if (Engine::GameCenter* service = Engine::GetGameCenter()) {
        // The callback copies type and fetches the manager anew, so it needs nothing from this
        // routine's frame and may arrive after the routine has ended.
        service->SignIn([type](bool success, const Engine::GameCenter::Player& player) {
            getInstance()->OnSignedIn(type, success, player.name, player.id);
        });
    }
    // The wait does not depend on the answer: it only spaces sign-ins out.
    co_await Engine::WaitSeconds(WAIT_SECOND);
}

void LeaderboardManager::OnSignedIn(LeaderboarMode type, bool success, const std::string& name,
                                    const std::string& id) {
    if (!success) {
        if (FlowingTipsScript* toast = FlowingTipsScript::Instance())
            toast->showTips(Language::getInstance()->GetToastText(Language::gameCenterOpenTips));
        Engine::Log::Info("Authenticationed Fail!");
        return;
    }
    signedInPlayerName = name;
    Engine::Log::Info("Authentication successful");
    Engine::Log::Info("Username: " + name + " User ID: " + id);
    checkAndUploadScore();
    if (type == LeaderboarMode::SHOW_BOARD)
        ShowAllLeaderboardUI();
}

void LeaderboardManager::checkAndUploadScore() {
    ProfileManager* profile = ProfileManager::Instance();
    if (profile == nullptr)
        return;
    for (const Board& b : Boards()) {
        const int value = b.total ? profile->GetTotalScore(b.mode) : profile->GetBestScore(b.mode);
        // The key for the first board is "leaderboardReported_QuadrixClassicModeBestScore". The
        // test below is for equality, not for a higher score: after 900 was reported, a value of
        // 850 is reported as well.
        const std::string key = std::string(kReportedKeyPrefix) + b.id;
        // Nothing to tell the board about: no game yet, or the value it already has.
        if (value <= 0 ||
            (Engine::Preferences().HasKey(key) && Engine::Preferences().GetInt(key) == value))
            continue;
        reportScore(value, b.id);
        Engine::Preferences().SetInt(key, value);
    }
}

void LeaderboardManager::reportScore(std::int64_t score, const std::string& leaderboardID) {
    if (Engine::GameCenter* service = Engine::GetGameCenter())
        service->Submit(score, leaderboardID);
}

void LeaderboardManager::ShowAllLeaderboardUI() {
    if (Engine::GameCenter* service = Engine::GetGameCenter())
        service->ShowBoards();
}

nlohmann::ordered_json LeaderboardManager::Dump() {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    const Engine::GameCenter* service = Engine::GetGameCenter();
    // No service gives a JSON null, while a service that has no entries gives an object with an
    // empty array for each board.
    if (service == nullptr)
        return nullptr;
    for (const Board& b : Boards()) {
        nlohmann::ordered_json entries = nlohmann::ordered_json::array();
        for (const Engine::GameCenter::Entry& e : service->Entries(b.id))
            entries.push_back({{"score", e.value}, {"date", e.date.ToString()}});
        out[b.id] = std::move(entries);
    }
    return out;
}

}  // namespace Tessera
