#include "app/GameScene.h"

#include "app/BootSceneSettings.h"
#include "app/EndGameDump.h"
#include "app/GameOverScreen.h"
#include "app/GameScreen.h"
#include "app/GameScripting.h"
#include "app/Managers.h"
#include "app/RescueScreen.h"
#include "board/GameMode.h"
#include "platform/Assets.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/UIRect.h"
#include "platform/sdl/AssetChecks.h"
#include "session/GamePlayUI.h"

namespace Tessera {

std::string VersionText(const std::string& format) {
    std::string out = format;
    const std::string token = "{version}";
    for (std::size_t at = out.find(token); at != std::string::npos;
         at = out.find(token, at + std::string(QUADRIX_VERSION).size())) {
        out.replace(at, token.size(), QUADRIX_VERSION);
    }
    return out;
}

void BuildScene(Engine::Scene& scene) {
    CreateManagers(scene);
    Engine::AssetChecks::Register(
        "BootScene", [] { (void)Engine::Assets::LoadRecord<BootSceneSettings>("BootScene"); });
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

    // Until the screens arrive, the game opens straight into a game of the boot mode.
    for (const auto& [mode, name] : Engine::EnumNames<GameMode>::values) {
        if (settings.startGameMode != name)
            continue;
        GameScreen::Build(scene, canvas);
        RescueScreen::Build(scene, canvas);
        GameOverScreen::Build(scene, canvas);
        GameScripting::Register();
        GamePlayUI::Instance()->StartGamePlay(mode);
        return;
    }
    throw Engine::AssetError("BootScene.json", "/startGameMode",
                             "no game mode \"" + settings.startGameMode + "\"");
}

}  // namespace Tessera
