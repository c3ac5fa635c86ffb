#include "app/Managers.h"

#include "app/ContentChecks.h"
#include "app/TimerTick.h"
#include "board/GamePlaySettingsCheck.h"
#include "localization/LocalizationAssetCheck.h"
#include "localization/LocalizationManager.h"
#include "platform/Scene.h"
#include "platform/sdl/AssetChecks.h"
#include "profile/CurrencyManager.h"
#include "profile/DailyRewardAssetCheck.h"
#include "profile/DailyRewardManager.h"
#include "profile/ProfileManager.h"
#include "profile/SessionManager.h"
#include "shell/AudioController.h"
#include "shell/BackgroundMusic.h"
#include "shell/InputManager.h"
#include "shell/UIFeedback.h"
#include "support/AppConfigCheck.h"
#include "support/InitConfig.h"
#include "theme/ThemeAssetCheck.h"
#include "theme/ThemeManager.h"

namespace Tessera {

namespace {

template <class T>
void Add(Engine::Scene& scene, Engine::SceneObject* parent, const char* name) {
    scene.CreateObject(name, parent)->AddComponent<T>();
}

void RegisterChecks() {
    Engine::AssetChecks::RegisterList(CheckThemeAssets);
    Engine::AssetChecks::RegisterList(CheckLocalizationAssets);
    Engine::AssetChecks::RegisterList(CheckLanguageFlags);
    Engine::AssetChecks::RegisterList(CheckLanguageFonts);
    Engine::AssetChecks::RegisterList(CheckAudioClips);
    Engine::AssetChecks::RegisterList(CheckDailyRewardAssets);
    Engine::AssetChecks::RegisterList(CheckGamePlaySettingsAsset);
    Engine::AssetChecks::RegisterList(Support::CheckAppConfigTemplate);
}

}  // namespace

void CreateManagers(Engine::Scene& scene) {
    // Registered first: a manager that cannot read its content stops the scene, and the
    // checker should still say everything that is wrong.
    RegisterChecks();

    Engine::SceneObject* managers = scene.CreateObject("Managers");
    // The support framework first: its configuration and log file exist before anyone logs.
    Add<Support::InitConfig>(scene, managers, "InitConfig");
    Add<TimerTick>(scene, managers, "TimerTick");
    // The profile first: the others read its switches and settings when they start.
    Add<ProfileManager>(scene, managers, "ProfileManager");
    Add<CurrencyManager>(scene, managers, "CurrencyManager");
    Add<ThemeManager>(scene, managers, "ThemeManager");
    Add<LocalizationManager>(scene, managers, "LocalizationManager");
    Add<InputManager>(scene, managers, "InputManager");
    Add<AudioController>(scene, managers, "AudioController");
    Add<BackgroundMusic>(scene, managers, "BackgroundMusic");
    Add<UIFeedback>(scene, managers, "UIFeedback");
    Add<DailyRewardManager>(scene, managers, "DailyRewardManager");
    Add<SessionManager>(scene, managers, "SessionManager");
}

}  // namespace Tessera
