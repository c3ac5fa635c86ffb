#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "ads/AdManager.h"
#include "platform/Assets.h"
#include "profile/ProfileManager.h"
#include "session/HintTool.h"
#include "support/HeadlessScript.h"

// The flows between the games as first designed (the interstitial over the summary after every
// game, the mode selection behind "Play", the toasts of background loads, no day's challenge
// and no statistics, no hint tool and no look back at the lost move, ...), for the tests of those
// flows. The shipped settings put the player first instead.

// Over the settings of the scene's managers, before the scene starts.
inline void UseDesignFlow() {
    Tessera::ProfileManager* profile = Tessera::ProfileManager::Instance();
    Tessera::AppSettings app = profile->GetAppSettings();
    app.playerFlowSettings = {};
    app.dailyChallengeSettings = {};
    app.showStatistics = false;
    profile->SetAppSettings(app);
    if (Tessera::HintTool* hint = Tessera::HintTool::InstanceIfExists())
        hint->SetHintSettings({});
    Tessera::AdManager* facade = Tessera::AdManager::Instance();
    Tessera::AdSettings ads = facade->adSettings
                                  ? *facade->adSettings
                                  : Engine::Assets::LoadRecord<Tessera::AdSettings>("AdSettings");
    const Tessera::AdSettings design;
    ads.interstitialOnLeavingSummary = design.interstitialOnLeavingSummary;
    ads.interstitialFirstGame = design.interstitialFirstGame;
    ads.interstitialEveryGames = design.interstitialEveryGames;
    ads.toastsOnlyAfterRequest = design.toastsOnlyAfterRequest;
    facade->adSettings = ads;
}

// Over the settings files of an assets folder, for a run of the executable.
inline void UseDesignFlow(const std::filesystem::path& assets) {
    using Json = nlohmann::ordered_json;
    Json app = HeadlessScript::ReadJson(assets / "AppSettings.json");
    for (const char* key : {"playerFlowSettings", "dailyChallengeSettings", "showStatistics"})
        app.erase(key);
    HeadlessScript::WriteJson(assets / "AppSettings.json", app);
    Json hint = HeadlessScript::ReadJson(assets / "HintSettings.json");
    hint["hintTool"] = false;
    hint["showSealedMove"] = false;
    HeadlessScript::WriteJson(assets / "HintSettings.json", hint);
    Json ads = HeadlessScript::ReadJson(assets / "AdSettings.json");
    for (const char* key : {"interstitialOnLeavingSummary", "interstitialFirstGame",
                            "interstitialEveryGames", "toastsOnlyAfterRequest"})
        ads.erase(key);
    HeadlessScript::WriteJson(assets / "AdSettings.json", ads);
}
