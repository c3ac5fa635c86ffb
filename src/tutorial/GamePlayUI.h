#pragma once

#include <memory>
#include <optional>

#include "board/GameSession.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Singleton.h"
#include "types/GameMode.h"

namespace Engine {
class Text;
}

namespace Tessera::Tutorial {

class GamePlay;

/// The controller of the scripted first game: a 5 x 5 board where only the middle column, then
/// only the middle row, takes pieces; a hand shows how to drag, two lines explain each step,
/// and a popup at the end leads to the game the player chose. It is the session its board and
/// pieces serve, so nothing is scored, timed or saved, and the game cannot be lost.
class GamePlayUI : public Engine::Singleton<GamePlayUI>, public GameSession {
public:
    using Engine::Singleton<GamePlayUI>::Instance;
    using Engine::Singleton<GamePlayUI>::InstanceIfExists;

    /// The tutorial's own placement event; its tray listens to it.
    static inline Engine::Event<> OnShapePlacedEvent;

    /// Seconds the step texts take to fade in.
    static constexpr float kTextFadeSeconds = 0.3f;
    /// The highlight frame is drawn for cells of this many units; it scales with the board.
    static constexpr float kHighlightDesignBlockSize = 90.0f;

    /// The tutorial's line rules, through which its board generator and tray are reached.
    Engine::Ref<GamePlay> gamePlay;
    Engine::Ref<Engine::SceneObject> boardHighlightImage;
    Engine::Ref<Engine::SceneObject> shapeDragHandImage;
    Engine::Ref<Engine::Text> txtTutorialText1;
    Engine::Ref<Engine::Text> txtTutorialText2;
    Engine::Ref<Engine::SceneObject> tutorialCompletePopup;
    /// 1 = the column, 2 = the row, 3 = done.
    int tutorialStep = 1;

    void StartTutorial(GameMode gameMode);
    /// A taught line was cleared: on to the next step.
    void TutorialStepCompleted();
    /// The completion popup's button: the game the player chose starts.
    void ContinueGamePlay();

    /// The settings record, shared with the session controller: a write here is seen there.
    const GamePlaySettings& GetGamePlaySettings() override;
    int GetBoardSize() const override;
    /// The tutorial record's setting, as loaded.
    bool AllowRotaionInGame() const override {
        return currentModeSettings != nullptr && currentModeSettings->allowRotation;
    }
    void resetRotationState() override {}
    /// Nothing is scored or timed in the tutorial; its cleared lines still sound.
    void ScorePlacement(const Tessera::GamePlay& board, const Placement& placed,
                        std::optional<Engine::Vector2> pointerScreen) override;
    void OnShapePlaced() override;
    /// Nothing is scored, timed or lost in the tutorial.
    void AddScore(int, int, Engine::Vector3, std::optional<Engine::Vector2>) override {}
    void AddTime(float) override {}
    void TryRescueGame(GameOverReason) override {}
    bool IsEnding() const override { return false; }

protected:
    void OnFirstUpdate() override;

private:
    GamePlaySettings& Settings();
    void ShowStepText(Engine::Text* label, const char* tag);
    static void ClearStepText(Engine::Text* label);
    static void SetTextOpacity(Engine::Text* label, float alpha);

    std::shared_ptr<GamePlaySettings> gamePlaySettings;
};

}  // namespace Tessera::Tutorial
