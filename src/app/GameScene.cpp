#include "app/GameScene.h"

#include <limits>

#include "app/BootSceneSettings.h"
#include "app/DailyChallengeScreenLayout.h"
#include "app/EndGameDump.h"
#include "app/GameOverScreen.h"
#include "app/GameScreen.h"
#include "app/GameScripting.h"
#include "app/LeaderboardScreenLayout.h"
#include "app/LogOverlayLayout.h"
#include "app/Managers.h"
#include "app/RescueScreen.h"
#include "app/ShellScene.h"
#include "app/StatisticsScreenLayout.h"
#include "app/TutorialScreen.h"
#include "board/GamePlaySettingsCheck.h"
#include "localization/LocalizationManager.h"
#include "platform/Assets.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/LocalGameCenter.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/UIRect.h"
#include "platform/sdl/AssetChecks.h"
#include "platform/sdl/StateDump.h"
#include "profile/LeaderboardManager.h"
#include "profile/ProfileManager.h"
#include "session/GamePlayUI.h"
#include "session/HintSettings.h"
#include "session/ToolButtonLook.h"
#include "shell/UIExtentions.h"
#include "theme/ImageColorTag.h"
#include "theme/TextColorTag.h"
#include "ui/UIController.h"
#include "ui/VersionLabel.h"

namespace Tessera {

namespace {

// Shows its object's text only while another object is shown.
class ShownWith : public Engine::Component {
public:
    explicit ShownWith(Engine::SceneObject* target) : target_(target) {}

protected:
    // It follows changes made in a frame, and a frame that changes something is followed by
    // another.
    double UpdateDue() const override { return kNeverDue; }

    void OnUpdate(float) override {
        if (auto* text = GetComponent<Engine::Text>())
            text->SetEnabled(target_ && target_->ActiveInHierarchy());
    }

private:
    Engine::Ref<Engine::SceneObject> target_;
};

}  // namespace

std::string VersionText(const std::string& format) {
    std::string out = format;
    const std::string token = "{version}";
    for (std::size_t at = out.find(token); at != std::string::npos;
         at = out.find(token, at + std::string(QUADRIX_VERSION).size())) {
        out.replace(at, token.size(), QUADRIX_VERSION);
    }
    return out;
}

namespace {

// The desktop's game centre lives on this device; its board screen is the game's own.
void InstallLocalGameCenter(Engine::SceneObject* boardScreen) {
    Engine::Ref<Engine::SceneObject> screen = boardScreen;
    Engine::SetGameCenter(std::make_unique<Engine::LocalGameCenter>(
        [] {
            const std::string& name = ProfileManager::Instance()->GetAppSettings().localPlayerName;
            return name.empty() ? LocalizationManager::Instance()->GetTextWithTag(
                                      "txtLeaderboardDefaultPlayer")
                                : name;
        },
        [screen] {
            if (Engine::SceneObject* s = screen.Get())
                UIExtentions::Activate(s, true);
        },
        // Scores are counts kept between 0 and the int maximum.
        Engine::LocalGameCenter::ValueRange{0, std::numeric_limits<int>::max()}));
    Engine::StateDump::Register("leaderboards", [] { return LeaderboardManager::Dump(); });
}

}  // namespace

void BuildScene(Engine::Scene& scene) {
    CreateManagers(scene);
    Engine::AssetChecks::Register(
        "BootScene", [] { (void)Engine::Assets::LoadRecord<BootSceneSettings>("BootScene"); });
    Engine::AssetChecks::Register("ToolButtonLook", [] {
        (void)Engine::Assets::LoadRecord<ToolButtonLook>("ToolButtonLook");
    });
    Engine::AssetChecks::Register(
        "HintSettings", [] { (void)Engine::Assets::LoadRecord<HintSettings>("HintSettings"); });
    const auto settings = Engine::Assets::LoadRecord<BootSceneSettings>("BootScene");
    EndGameDump::Register();

    Engine::SceneObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Engine::Canvas>();

    Engine::SceneObject* background = scene.CreateObject("Background", canvas);
    background->AddComponent<Engine::UIRect>()->Stretch();
    auto* image = background->AddComponent<Engine::Image>();
    image->SetColor(settings.backgroundColor);
    image->SetSprite(settings.backgroundSprite);
    image->SetPointerTarget(false);
    // Light themes need a light ground under their dark texts.
    background->AddComponent<ImageColorTag>("ScreenBG");

    // The version sits at the bottom of the screen, across its width.
    Engine::SceneObject* version = scene.CreateObject("Version", canvas);
    auto* rect = version->AddComponent<Engine::UIRect>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta({-80.0f, settings.versionFontSize * 2.0f});
    rect->SetAnchoredPosition({0.0f, 40.0f});
    auto* text = version->AddComponent<Engine::Text>();
    text->SetText(VersionText(settings.versionFormat));
    text->SetFontSize(settings.versionFontSize);
    text->SetColor(settings.versionColor);
    version->AddComponent<TextColorTag>("BodyText");
    version->AddComponent<VersionLabel>();

    // The menus first, then the game screens above them; the game opens on the home screen.
    ShellScene::Parts shell = ShellScene::Build(scene, canvas);
    Engine::SceneObject* game = GameScreen::Build(scene, shell.root);
    game->SetActive(false);
    shell.controller->gameScreen = game;
    shell.controller->gameScreen_Tutorial = TutorialScreen::Build(shell.root);
    // Game tips belong to the game screen: popups over the game cover them and they leave
    // with it.
    if (Engine::SceneObject* tip = shell.controller->tipView.Get())
        tip->SetParent(game, false);
    // The version is for the home screen; the game and its bars sit where it would be.
    version->AddComponent<ShownWith>(shell.controller->homeScreen.Get());
    shell.controller->rescueGameScreen = RescueScreen::Build(scene, shell.root);
    shell.controller->gameOverScreen = GameOverScreen::Build(scene, shell.root);
    // The boards open over the challenge's calendar.
    shell.controller->dailyChallengeScreen = DailyChallengeScreenLayout::Build(shell.root);
    shell.controller->statisticsScreen = StatisticsScreenLayout::Build(shell.root);
    shell.controller->leaderboardScreen = LeaderboardScreenLayout::Build(shell.root);
    InstallLocalGameCenter(shell.controller->leaderboardScreen.Get());
    // Over everything, the toast included: the support engineer's view of the log.
    LogOverlayLayout::Build(canvas);
    GameScripting::Register();

    // Read and checked now rather than at the first frame that needs them, so a broken file
    // stops the start with its message (the home screen reads them in its first update).
    const std::vector<std::string> problems =
        CheckGamePlaySettings(*GamePlayUI::Instance()->SharedSettings(),
                              Engine::Assets::PathOf("GamePlaySettings", ".json").string());
    if (!problems.empty())
        throw Engine::AssetError(problems);
    // Every manager is in the scene now; one created later would be an empty stand-in.
    scene.SetSingletonsBuilt(true);
}

}  // namespace Tessera
