#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Routine.h"
#include "platform/Singleton.h"
#include "profile/LeaderboarMode.h"
#include "types/GameMode.h"

namespace Tessera {

/// The bridge to the platform's game-centre service: the best and the total score
/// of each playable mode. Without a service (the phone build as it ships) every entry point is
/// inert. With one, a sign-in precedes each upload or showing of the boards; a failed sign-in
/// shows the toast and changes nothing.
class LeaderboardManager : public Engine::SingleObject<LeaderboardManager> {
public:
    static constexpr float WAIT_SECOND = 10.0f;
    static constexpr const char* QuadrixClassicModeBestScore = "QuadrixClassicModeBestScore";
    static constexpr const char* QuadrixTimeModeBestScore = "QuadrixTimeModeBestScore";
    static constexpr const char* QuadrixBlastModeBestScore = "QuadrixBlastModeBestScore";
    static constexpr const char* QuadrixAdvanceModeBestScore = "QuadrixAdvanceModeBestScore";
    static constexpr const char* QuadrixClassicModeTotalScore = "QuadrixClassicModeTotalScore";
    static constexpr const char* QuadrixTimeModeTotalScore = "QuadrixTimeModeTotalScore";
    static constexpr const char* QuadrixBlastModeTotalScore = "QuadrixBlastModeTotalScore";
    static constexpr const char* QuadrixAdvanceModeTotalScore = "QuadrixAdvanceModeTotalScore";
    /// The day's challenge has boards of its own.
    static constexpr const char* QuadrixDailyChallengeBestScore = "QuadrixDailyChallengeBestScore";
    static constexpr const char* QuadrixDailyChallengeTotalScore =
        "QuadrixDailyChallengeTotalScore";
    /// Store key prefix of the last value reported to a board, so a value goes up once.
    static constexpr const char* kReportedKeyPrefix = "leaderboardReported_";

    struct Board {
        GameMode mode;
        bool total;
        const char* id;
    };
    /// The boards, best then total per mode, in mode order (the challenge's last).
    static const std::vector<Board>& Boards();

    bool isAutheticateFail = false;
    /// The player of the last successful sign-in (empty before one).
    std::string signedInPlayerName;

    /// True when the platform has a game-centre service.
    static bool HasService();
    void Authenticate(LeaderboarMode type);
    Engine::Routine AuthenticateCoroutine(LeaderboarMode type);
    /// Reports each board's current value from the profile when it changed since the last
    /// report.
    void checkAndUploadScore();
    void reportScore(std::int64_t score, const std::string& leaderboardID);
    void ShowAllLeaderboardUI();

    /// Member of the state dump: the entries of every board the service knows.
    static nlohmann::ordered_json Dump();

private:
    void OnSignedIn(LeaderboarMode type, bool success, const std::string& name,
                    const std::string& id);
};

}  // namespace Tessera
