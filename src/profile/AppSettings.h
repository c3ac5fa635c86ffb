#pragma once

#include <string>

#include "profile/DailyChallengeSettings.h"
#include "profile/DailyRewardSettings.h"
#include "profile/PlayerFlowSettings.h"

namespace Tessera {

/// App-wide settings filled in once per build (asset "AppSettings"); reached through
/// ProfileManager::GetAppSettings(). Members keep these values where the asset is silent.
struct AppSettings {
    /// The app's reverse-domain package identifier: the store pages and the device use this one.
    std::string packageId;
    int currentAndroidStore = 0;  // 0 Google Play, 1 the Amazon store, 2 the Samsung store
    std::string privacyPolicyURL;
    bool enableSupportURL = true;
    std::string supportURL;
    std::string appleID;
    bool showReviewPopupOnLaunch = true;
    std::string reviewPopupAppLaunchCount;
    bool showReviewPopupOnGameOver = true;
    std::string reviewPopupGameOverCount;
    float minRatingToNavigateToStore = 4.5f;
    bool showAppleStoreReviewPopupOniOS = true;
    bool neverShowReviewPopupIfRated = true;
    std::string amazonReviewURL;
    std::string samsungReviewURL;
    bool enableVibrations = true;
    int defaultGemsAmount = 240;
    int watchVideoRewardAmount = 35;
    int rescueGameGemsAmount = 35;
    bool useDailyRewards = true;
    /// The player's name on this device's leaderboards; empty shows the language's "you".
    std::string localPlayerName;
    DailyRewardSettings dailyRewardsSettings;
    PlayerFlowSettings playerFlowSettings;
    DailyChallengeSettings dailyChallengeSettings;
    /// The option row offers the statistics screen.
    bool showStatistics = false;

    template <class V>
    void Visit(V& v) {
        v("packageId", packageId);
        v("currentAndroidStore", currentAndroidStore);
        v("privacyPolicyURL", privacyPolicyURL);
        v("enableSupportURL", enableSupportURL);
        v("supportURL", supportURL);
        v("appleID", appleID);
        v("showReviewPopupOnLaunch", showReviewPopupOnLaunch);
        v("reviewPopupAppLaunchCount", reviewPopupAppLaunchCount);
        v("showReviewPopupOnGameOver", showReviewPopupOnGameOver);
        v("reviewPopupGameOverCount", reviewPopupGameOverCount);
        v("minRatingToNavigateToStore", minRatingToNavigateToStore);
        v("showAppleStoreReviewPopupOniOS", showAppleStoreReviewPopupOniOS);
        v("neverShowReviewPopupIfRated", neverShowReviewPopupIfRated);
        v("amazonReviewURL", amazonReviewURL);
        v("samsungReviewURL", samsungReviewURL);
        v("enableVibrations", enableVibrations);
        v("defaultGemsAmount", defaultGemsAmount);
        v("localPlayerName", localPlayerName);
        v("watchVideoRewardAmount", watchVideoRewardAmount);
        v("rescueGameGemsAmount", rescueGameGemsAmount);
        v("useDailyRewards", useDailyRewards);
        v("dailyRewardsSettings", dailyRewardsSettings);
        v("playerFlowSettings", playerFlowSettings);
        v("dailyChallengeSettings", dailyChallengeSettings);
        v("showStatistics", showStatistics);
    }
};

}  // namespace Tessera
