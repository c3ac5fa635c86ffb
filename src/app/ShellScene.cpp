#include "app/ShellScene.h"

#include "ads/AdManager.h"
#include "app/AdvertsScene.h"
#include "app/ConsentScreenLayout.h"
#include "app/CurrencyButtonLayout.h"
#include "app/DailyRewardScreenLayout.h"
#include "app/FlowingTipsLayout.h"
#include "app/HomeScreenLayout.h"
#include "app/LanguageSelectionLayout.h"
#include "app/MessageScreenLayout.h"
#include "app/ModeSelectionScreenLayout.h"
#include "app/PauseScreenLayout.h"
#include "app/ReviewScreenLayout.h"
#include "app/SelectThemeLayout.h"
#include "app/SettingsScreenLayout.h"
#include "app/ShopScreenLayout.h"
#include "app/TipViewLayout.h"
#include "app/ToolDialogLayout.h"
#include "platform/Canvas.h"
#include "platform/Scene.h"
#include "platform/UIRect.h"
#include "platform/sdl/StateDump.h"
#include "profile/CurrencyManager.h"
#include "ui/CanvasSafeAreaHandler.h"
#include "ui/CanvasScaleHandler.h"
#include "ui/UIController.h"

namespace Tessera {

ShellScene::Parts ShellScene::Build(Engine::Scene& scene, Engine::SceneObject* canvasObject) {
    Parts parts;
    parts.canvas = canvasObject != nullptr ? canvasObject : scene.CreateObject("Canvas");
    auto* canvas = parts.canvas->GetComponent<Engine::Canvas>();
    if (canvas == nullptr)
        canvas = parts.canvas->AddComponent<Engine::Canvas>();
    parts.canvas->AddComponent<CanvasScaleHandler>();
    parts.root = scene.CreateObject("SafeArea", parts.canvas);
    parts.root->AddComponent<Engine::UIRect>()->Stretch();
    // Below a notch the screens give up the top 90 units.
    parts.root->AddComponent<CanvasSafeAreaHandler>(Engine::Vector2{0, 0}, Engine::Vector2{0, -90});

    UIController* c = scene.CreateObject("UIController")->AddComponent<UIController>();
    parts.controller = c;
    c->UICanvas = canvas;
    Engine::SceneObject* root = parts.root;
    c->homeScreen = HomeScreenLayout::Build(root);
    c->selectModeScreen = ModeSelectionScreenLayout::Build(root);
    c->pauseGameScreen = PauseScreenLayout::Build(root);
    c->toolUseQuery = ToolDialogLayout::Build(root);
    c->settingScreen = SettingsScreenLayout::Build(root);
    c->lanagueSelectionScreen = LanguageSelectionLayout::Build(root);
    c->selectThemeScreen = SelectThemeLayout::Build(root);
    c->shopScreen = ShopScreenLayout::Build(root);
    c->reviewScreen = ReviewScreenLayout::Build(root);
    c->consentScreen = ConsentScreenLayout::Build(root);
    c->dailyRewardScreen = DailyRewardScreenLayout::Build(root);
    c->commonMessageScreen = MessageScreenLayout::Build(root);
    // Above every screen: the gem counter, the tips and the flying gems.
    Engine::SceneObject* overlay = scene.CreateObject("Overlay", parts.canvas);
    overlay->AddComponent<Engine::UIRect>()->Stretch();
    overlay->AddComponent<CanvasSafeAreaHandler>(Engine::Vector2{0, 0}, Engine::Vector2{0, -90});
    c->currencyBalanceButton = CurrencyButtonLayout::Build(overlay);
    c->ShopButtonGemsIcon = c->currencyBalanceButton->FindChild("ShopButtonGemsIcon");
    c->tipView = TipViewLayout::Build(overlay);
    c->tipPlacements = TipViewLayout::Placements();
    Engine::SceneObject* effects = scene.CreateObject("RuntimeEffects", overlay);
    effects->AddComponent<Engine::UIRect>()->Stretch();
    c->RuntimeEffectSpawnParent = effects;
    scene.CreateObject("AdManager")->AddComponent<AdManager>();
    // The adverts cover every screen; only the toast goes over them.
    AdvertsScene::Build(parts.canvas);
    // The toast goes over everything else, the flying gems included.
    FlowingTipsLayout::Build(parts.canvas);

    // The gem keeper is there from the start: it pays the free-gems video whenever it
    // completes, shop open or not.
    CurrencyManager::Instance();

    Engine::Ref<UIController> controller = c;
    Engine::StateDump::Register("screenStack", [controller] {
        return controller ? nlohmann::ordered_json(controller->ScreenStack())
                          : nlohmann::ordered_json::array();
    });
    Engine::StateDump::Register("popupQueue", [controller] {
        return controller ? nlohmann::ordered_json(controller->PopupQueue())
                          : nlohmann::ordered_json::array();
    });
    return parts;
}

}  // namespace Tessera
