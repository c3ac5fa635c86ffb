#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Singleton.h"
#include "platform/Text.h"
#include "session/BoardModel.h"
#include "session/HintSettings.h"
#include "session/LookaheadSearch.h"
#include "types/GameMode.h"

namespace Tessera {

class BlockShape;

/// The hint, a third tool: paid like the other two, it shows where the best placement of the
/// tray goes (the lookahead search's first move) as a ghost of the piece on its cells and the
/// drag hand from the piece to them. The board is left as it is. The search runs one slice a
/// frame, so no frame waits for a whole answer; the hint goes once a piece is placed, the
/// hinted piece changes or turns, or the game starts or ends.
class HintTool : public Engine::Singleton<HintTool> {
public:
    /// The tool button, shown only while the setting `hintTool` is on, and its uses badge.
    Engine::Ref<Engine::SceneObject> hintButton;
    Engine::Ref<Engine::Text> remeainTimeTxt;
    /// Its price tag beside the button (hidden with the button).
    Engine::Ref<Engine::SceneObject> priceTag;
    /// Over the board's cells, in the same space: where the ghost blocks go.
    Engine::Ref<Engine::SceneObject> ghostRoot;
    /// The drag hand (a DragHandMotion), travelling from the piece to the ghost.
    Engine::Ref<Engine::SceneObject> hand;

    /// From the hand's fingertip to the middle of its picture.
    static constexpr Engine::Vector2 kFingertipOffset{20.0f, -55.0f};
    /// The preference key of the hints a mode's game in progress has left, kept beside its
    /// stored game while hints were bought (the stored record is the other tools').
    static constexpr const char* kUsesKeyPrefix = "hintRemainTime_";
    static std::string UsesKey(GameMode mode);

    /// The loaded settings asset ("HintSettings"), loaded at the first need.
    const HintSettings& GetHintSettings();
    /// Installs settings (tests, tools).
    void SetHintSettings(const HintSettings& settings);
    /// The gem price of a hint, from the settings of the scene's hint tool (or the asset).
    static int Price();

    int RemainingUses() const { return remainingUses_; }
    /// The button: opens the tool dialog while a use is left and the game is on.
    void OnHintButtonPressed();
    /// Paid: uses one and starts the search; the hint shows once it has its answer.
    void OnHintPaid();
    bool IsSearching() const { return searching_; }
    /// The move on show, or none.
    const std::optional<Search::Move>& ShownMove() const { return shown_; }
    /// The cells (row, column) of the ghost on show.
    const std::vector<Search::Offset>& GhostCells() const { return ghostCells_; }
    void HideHint();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate(float dt) override;
    double UpdateDue() const override { return searching_ ? kDueNow : kNeverDue; }

private:
    void OnGameStarted(GameMode mode);
    void SetRemainingUses(int uses);
    void Show(const Search::Move& move);
    /// The hinted piece is no longer in its container as it was when the hint was found.
    bool HintOutdated() const;
    BlockShape* TrayPiece(int container) const;

    std::optional<HintSettings> settings_;
    int remainingUses_ = 0;
    GameMode mode_ = GameMode::Classic;
    bool searching_ = false;
    std::optional<Search::LookaheadSearch> search_;
    std::optional<Search::Move> shown_;
    std::vector<Search::Offset> ghostCells_;
    std::vector<Engine::Ref<Engine::SceneObject>> ghostBlocks_;
    Engine::Ref<BlockShape> hintedPiece_;
    float hintedAngle_ = 0.0f;
};

}  // namespace Tessera
