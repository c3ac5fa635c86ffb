#pragma once

#include <string>
#include <vector>

#include "app/GameOverScreen.h"
#include "app/RescueScreen.h"
#include "board/GameFixture.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneObject.h"
#include "platform/UIGroup.h"
#include "profile/CurrencyManager.h"
#include "profile/ProfileManager.h"
#include "session/GameOver.h"
#include "session/RescueGame.h"
#include "ui/UIController.h"

namespace Tessera::Testing {

/// The game screen with the rescue and game-over screens beside it, a bare shop screen, the gem
/// counter button with its icon, the screen controller that knows them, and a record of the
/// session events.
class RescueGameFixture : public GameFixture {
protected:
    RescueGame* rescue = nullptr;
    GameOver* gameOver = nullptr;
    Engine::SceneObject* shop = nullptr;
    Engine::SceneObject* currencyButton = nullptr;
    std::vector<std::string> events;

    RescueGameFixture() {
        // The end reward goes by the cleared lines, so a game that cleared none pays nothing
        // and holds no touches for flying gems, whatever reward the shipped settings give.
        settings->giveFixedReward = false;
        // A price and a video reward unlike each other and the shipped ones, so that a price
        // read from the wrong setting fails.
        AppSettings app = ProfileManager::Instance()->GetAppSettings();
        app.rescueGameGemsAmount = 7;
        app.watchVideoRewardAmount = 11;
        ProfileManager::Instance()->SetAppSettings(app);
        Engine::SceneObject* canvas = h.Find("Canvas");
        rescue = RescueScreen::Build(h.GetScene(), canvas)->GetComponent<RescueGame>();
        gameOver = GameOverScreen::Build(h.GetScene(), canvas)->GetComponent<GameOver>();
        shop = h.GetScene().CreateObject("Shop", canvas);
        shop->SetActive(false);
        currencyButton = h.GetScene().CreateObject("CurrencyBalanceButton", canvas);
        currencyButton->AddComponent<Engine::UIGroup>()->SetAlpha(0.0f);
        UIController* c = h.GetScene().CreateObject("UIController")->AddComponent<UIController>();
        c->shopScreen = shop;
        c->rescueGameScreen = rescue->Owner();
        c->gameOverScreen = gameOver->Owner();
        c->currencyBalanceButton = currencyButton;
        c->ShopButtonGemsIcon = h.GetScene().CreateObject("ShopButtonGemsIcon", currencyButton);
        c->RuntimeEffectSpawnParent = canvas;
        GamePlayUI::OnGameOverEvent.Attach([this](GameMode m) {
            events.push_back(std::string("over ") + GameModeName(m) +
                             (RescueShown() ? " (rescue shown)" : ""));
        });
        GamePlayUI::OnGamePausedEvent.Attach(
            [this](GameMode, bool paused) { events.push_back(paused ? "paused" : "resumed"); });
    }

    void SetGems(int gems) { Engine::Preferences().SetInt("currentBalance", gems); }
    int Gems() { return CurrencyManager::Instance()->GetCurrentGemsBalance(); }
    static int RescuePrice() {
        return ProfileManager::Instance()->GetAppSettings().rescueGameGemsAmount;
    }
    bool RescueShown() const { return rescue->Owner()->ActiveSelf(); }
    bool GameOverShown() const { return gameOver->Owner()->ActiveSelf(); }
    float CounterAlpha() const { return currencyButton->GetComponent<Engine::UIGroup>()->Alpha(); }

    /// Fills the board but one cell, leaves two pieces that cannot fit and lets the end
    /// routine run to the rescue offer (or the game over).
    void EndGame() {
        Fill({"######.#", "########", "########", "########", "########", "########", "########",
              "######.."});
        Deal(0, "Dot");
        Deal(1, "Square3");
        Deal(2, "Square3");
        ASSERT_TRUE(GameDriver::Drop(0, 7, 6));
        h.Advance(0.7 + GamePlayUI::kGameOverMessageSeconds);
    }

    /// Ends the game again in a game that went on after a rescue: all but two free cells side
    /// by side are filled, and the dot on the first completes its column only, which leaves
    /// no room for a 3 x 3 square.
    void EndAgain() {
        const int n = gamePlay->BoardSize();
        int row = -1, column = -1;
        for (int r = 0; r < n && row < 0; ++r)
            for (int c = 0; c + 1 < n && row < 0; ++c)
                if (Cell(r, c).isAvailable && Cell(r, c + 1).isAvailable)
                    row = r, column = c;
        ASSERT_GE(row, 0);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                if (Cell(r, c).isAvailable && !(r == row && (c == column || c == column + 1)))
                    Cell(r, c).PlaceBlock("B1");
        Deal(0, "Dot");
        Deal(1, "Square3");
        Deal(2, "Square3");
        ASSERT_TRUE(GameDriver::Drop(0, row, column));
        h.Advance(0.7 + GamePlayUI::kGameOverMessageSeconds);
    }
};

}  // namespace Tessera::Testing
