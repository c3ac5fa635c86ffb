#include "sim/SimGame.h"

#include <cmath>
#include <functional>
#include <typeinfo>

#include "app/GameDriver.h"
#include "app/GameScene.h"
#include "board/Block.h"
#include "board/BlockShape.h"
#include "board/BlockShapesController.h"
#include "board/Bomb.h"
#include "board/GamePlay.h"
#include "board/ShapeContainer.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/EnumNames.h"
#include "platform/Harness.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Pointer.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Record.h"
#include "platform/StoredDateTime.h"
#include "platform/UIGroup.h"
#include "platform/UIRect.h"
#include "platform/sdl/ScriptPoints.h"
#include "profile/CurrencyManager.h"
#include "profile/ProfileManager.h"
#include "profile/ReturningPlayer.h"
#include "session/GameOver.h"
#include "session/GamePlayUI.h"
#include "session/SceneBoardModel.h"
#include "session/ScoreManager.h"
#include "session/TimeModeProgresssBar.h"
#include "shell/InputManager.h"
#include "tween/TSTween.h"
#include "types/PreferenceKeys.h"
#include "ui/UIController.h"

namespace Tessera::Sim {
namespace {

constexpr double kFrame = Engine::Harness::kFrameSeconds;
// A finger needs a moment between two buttons; the input gate refuses presses 0.25 s apart.
constexpr int kButtonGapFrames = 18;
// The game's menus settle before the first tap, as in the tests' scripts.
constexpr int kFirstTapFrame = 30;
// A stopped game settles this long before it is read.
constexpr int kSettleFrames = 30;
// Nothing happening for this long means the run is stuck.
constexpr int kStallFrames = 120 * 60;

// Rounds up, so a wait is never cut short. The small tolerance stops a whole number of frames from
// gaining one through floating-point error: with frames of 1/60 s, 0.05 s stays 3 frames even if
// the division gives 3.0000000001.
int Frames(double seconds) {
    return static_cast<int>(std::ceil(seconds / kFrame - 1e-6));
}

double Seconds(long long frames) {
    return static_cast<double>(frames) * kFrame;
}

std::string ReasonName(GameOverReason reason) {
    for (const auto& [value, name] : Engine::EnumNames<GameOverReason>::values)
        if (value == reason)
            return std::string(name);
    return "?";
}

// The name is matched against scene objects by RunTaps, so it must equal the button's object name.
// A mode without its own case starts a classic game.
const char* HomeButton(GameMode mode) {
    switch (mode) {
        case GameMode::Timed:
            return "TimeMode";
        case GameMode::Blast:
            return "BlastMode";
        case GameMode::Advance:
            return "AdvanceMode";
        default:
            return "ClassicMode";
    }
}

bool Shown(const Engine::Ref<Engine::SceneObject>& screen) {
    return screen && screen->ActiveInHierarchy();
}

// A returning player who has collected today's reward and seen the first game: the game opens
// on the home screen with no popup over it. A game of the mode's is not the player's first
// Timed game either, whose tips may hold the clock.
void SeedPlayer(const GameSetup& setup) {
    Engine::PreferenceStore& store = Engine::Preferences();
    ReturningPlayer::Seed(store, Engine::GetDevice().Now());
    store.SetInt(PreferenceKeys::kTimeTip, 1);
    if (setup.startGems)
        store.SetInt(CurrencyManager::kBalanceKey, *setup.startGems);
}

// What the spent gems of the next deduction pay for.
enum class Spend { None, Rescue, Tool, Entry };

class Player {
public:
    Player(Engine::Harness& h, const GameSetup& setup) : h_(h), setup_(setup) {}

    // Runs frames until the game is over (and its reward paid) or stopped.
    GameRecord Run() {
        record_.seed = setup_.seed;
        // The hook and the two listeners are in place before the first frame, so no balance change
        // or game-over event during play is missed.
        h_.GetScene().SetInputHook([this] { OnInput(); });
        CurrencyManager::OnCurrencyUpdated.Attach([this](int balance) { OnBalance(balance); });
        GamePlayUI::OnGameOverEvent.Attach([this](GameMode) { ++record_.gameOverEvents; });
        // The frame number goes up after the step, so everything inside one step sees the same
        // value. The frame in which done_ is set still runs to its end and is counted: done at
        // frame 100 gives 101 frames.
        while (!done_) {
            h_.Step();
            Engine::PointerInput::EndFrame();
            ++frame_;
        }
        // The harness outlives this object, so the hook that captures `this` is dropped here.
        h_.GetScene().SetInputHook({});
        Finish();
        // record_ is a member, so without the move the return would copy it with its vectors.
        return std::move(record_);
    }

private:
    // RunTaps tells the two kinds apart by `tray`: zero or more is a tray slot, -1 means the
    // object in `path`.
    struct Tap {
        std::string path;  // an object, or empty for a tray piece
        int tray = -1;
        Spend spend = Spend::None;
    };

    // ---- the frame's input phase: at most one action per frame, as the script does ----

    void OnInput() {
        // The release comes before every other check, so a press is let go in the next frame even
        // when the game has just ended. It uses up that frame's action.
        if (releaseAt_) {
            Engine::PointerInput::Release(*releaseAt_);
            releaseAt_.reset();
            return;
        }
        // Looked up until found, since the run starts on the home screen where there may be no
        // GamePlayUI yet. Code reached before started_ is set has to allow for null.
        if (!ui_)
            ui_ = GamePlayUI::InstanceIfExists();
        controller_ = UIController::InstanceIfExists();
        // The game-over reward is paid after a delay. Waiting it out, with two frames to spare,
        // lets OnBalance count the reward before the run ends.
        if (gameOverFrame_ >= 0) {
            if (frame_ >= gameOverFrame_ + Frames(GameOver::kRewardDelay) + 2)
                done_ = true;
            return;
        }
        if (stopFrame_ >= 0) {
            if (frame_ >= stopFrame_ + kSettleFrames) {
                // A run that stalled before the game opened has no GamePlayUI, and so no score or
                // board to read.
                if (ui_ != nullptr)
                    CaptureResult();
                done_ = true;
            }
            return;
        }
        // Checked before navigation, so a start that never gets going is caught too. Taps,
        // accepted drops and changes of the ending state move lastProgress_ on; with the last at
        // frame 500, the run stops at frame 7701.
        if (frame_ - lastProgress_ > kStallFrames) {
            Stop("stalled");
            return;
        }
        if (!started_) {
            Navigate();
            return;
        }
        // Runs ahead of the queued taps, so an ending that begins in the middle of a purchase is
        // still noticed.
        WatchEnd();
        if (gameOverFrame_ >= 0 || done_)
            return;
        // A queue that has begun is finished before anything new is decided, so the two taps of a
        // purchase stay together.
        if (!taps_.empty()) {
            RunTaps();
            return;
        }
        if (Shown(controller_->rescueGameScreen)) {
            if (!rescueAnswered_)
                OfferedRescue();
            return;
        }
        // The rescue screen is hidden again, so its next showing will be counted and answered
        // afresh.
        rescueAnswered_ = false;
        if (!ReadyToPlay())
            return;
        // Tested only once the game is ready for another move, so the last drop has settled.
        // Refused drops do not count towards the cap.
        if (record_.drops >= setup_.maxDrops) {
            Stop("capped");
            return;
        }
        Play();
    }

    void Navigate() {
        // -1 means not read yet. The starting balance is needed before the first tap, because
        // OnBalance works from differences.
        if (balance_ < 0)
            balance_ = Gems();
        if (frame_ < kFirstTapFrame)
            return;
        if (!taps_.empty()) {
            RunTaps();
            return;
        }
        // All of these must hold before play starts: the game screen can be showing while its
        // pieces are still arriving.
        if (Shown(controller_->gameScreen) && ui_ != nullptr && TrayAtRest() && AnyPiece()) {
            started_ = true;
            lastProgress_ = frame_;
            return;
        }
        // The start taps are queued once. Without the flag they would be queued again in every
        // frame between the last tap and the tray coming to rest.
        if (!requestedStart_) {
            requestedStart_ = true;
            taps_.push_back({ObjectPath(HomeButton(setup_.mode)), -1, Spend::None});
            // A fresh Advance game is paid like a tool.
            if (setup_.mode == GameMode::Advance)
                taps_.push_back({"BtnUseWithGems", -1, Spend::Entry});
            RunTaps();
        }
    }

    // Presses the next queued target once the gate is open and the target is there; the
    // release follows in the next frame.
    void RunTaps() {
        // Returning here leaves the tap at the front of the queue, so it is tried again next
        // frame. The same holds for the later returns in this method.
        if (!Engine::PointerInput::IsEnabled() || !InputManager::IsTouchAvailable() ||
            frame_ < nextButtonFrame_)
            return;
        Tap& tap = taps_.front();
        Engine::ScriptPoint point;
        point.isPixels = false;
        nlohmann::ordered_json step;
        if (tap.tray >= 0) {
            point.kind = "tray";
            point.argument = tap.tray;
            step = {{"tap", {{"tray", tap.tray}}}};
        } else {
            // The lookup goes by bare name. The full path found replaces it, so the recorded step
            // names exactly the object that was pressed.
            Engine::SceneObject* target = h_.GetScene().Find(LastName(tap.path));
            if (target == nullptr || !target->ActiveInHierarchy())
                return;
            tap.path = target->Path();
            point.kind = "object";
            point.argument = tap.path;
            step = {{"tap", {{"object", tap.path}}}};
        }
        std::string why;
        // No point on the screen for the target yet: the tap stays queued and the reason is
        // dropped.
        const auto at = Engine::ScriptPoints::Resolve(point, why);
        if (!at)
            return;
        // Set before the press, so a deduction made by the press itself already has its purpose.
        // It must also be read before the erase below, which ends the life of `tap`.
        spend_ = tap.spend;
        Engine::PointerInput::Press(*at);
        releaseAt_ = *at;
        Record(step, 1);
        // Counted from the press, not the release: a press at frame 100 allows the next at 118.
        nextButtonFrame_ = frame_ + kButtonGapFrames;
        taps_.erase(taps_.begin());
        lastProgress_ = frame_;
    }

    static std::string ObjectPath(const char* name) { return name; }
    // A tap that was put off may already hold a full path, so this cuts it back:
    // "Root/Menu/BtnClose" gives "BtnClose", and a bare name comes back unchanged.
    static std::string LastName(const std::string& path) {
        const auto slash = path.rfind('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    // ---- reading the game ----

    BlockShapesController* Tray() const {
        GamePlay* gamePlay = GamePlay::InstanceIfExists();
        return gamePlay == nullptr ? nullptr : gamePlay->blockShapeController.Get();
    }

    bool AnyPiece() const {
        BlockShapesController* tray = Tray();
        if (tray == nullptr)
            return false;
        for (const auto& c : tray->allShapeContainers)
            if (c && c->Piece() != nullptr)
                return true;
        return false;
    }

    // Every piece laid out and no piece or container still sliding, turning or landing.
    bool TrayAtRest() const {
        BlockShapesController* tray = Tray();
        if (tray == nullptr)
            return false;
        for (const auto& c : tray->allShapeContainers) {
            BlockShape* piece = c ? c->Piece() : nullptr;
            if (piece == nullptr)
                continue;
            if (piece->activeBlocks.empty() || Tweening(*piece->Owner()))
                return false;
        }
        return true;
    }

    // Whether a tween moves the object. Asked of every piece every frame the tray moves: the
    // piece's own components, of known types that are no tweens, skip the cast the others get.
    static bool Tweening(const Engine::SceneObject& obj) {
        for (const auto& c : obj.Components()) {
            const auto& component = *c;
            const std::type_info& type = typeid(component);
            if (type == typeid(Engine::UIRect) || type == typeid(Engine::Image) ||
                type == typeid(Engine::UIGroup) || type == typeid(BlockShape))
                continue;
            if (dynamic_cast<const TSTween*>(c.get()) != nullptr)
                return true;
        }
        return false;
    }

    bool ReadyToPlay() const {
        // The cheapest test first: most frames are spent waiting out the last move.
        if (frame_ < nextPlayFrame_)
            return false;
        if (ui_ == nullptr || ui_->IsEnding() || !Shown(controller_->gameScreen))
            return false;
        for (const auto* screen : {&controller_->toolUseQuery, &controller_->pauseGameScreen,
                                   &controller_->gameOverScreen, &controller_->shopScreen})
            if (Shown(*screen))
                return false;
        return Engine::PointerInput::IsEnabled() && InputManager::IsTouchAvailable() &&
               frame_ >= nextPlayFrame_ && TrayAtRest() && AnyPiece() && BombsAtRest();
    }

    // A bomb's counter turns over in 0.3 s and only then can it go off; a player sees it settle
    // before the next move, and a drop inside that window would be a move the bomb never counts.
    bool BombsAtRest() const {
        GamePlay* gamePlay = GamePlay::InstanceIfExists();
        if (gamePlay == nullptr)
            return true;
        for (const auto& row : gamePlay->allRows)
            for (const auto& cell : row) {
                const Bomb* bomb = cell && cell->isBomb ? cell->thisBomb.Get() : nullptr;
                if (bomb == nullptr)
                    continue;
                if (bomb->GetComponent<TSTween>() != nullptr)
                    return false;
                if (const Engine::Text* label = bomb->txtCounter.Get();
                    label != nullptr && label->GetComponent<TSTween>() != nullptr)
                    return false;
            }
        return true;
    }

    BoardModel Board() const { return Search::ReadBoard(*GamePlay::Instance()); }

    std::vector<TrayPiece> Pieces() const { return Search::ReadTray(*ui_); }

    // This one amount decides whether a rescue, a rotation or new pieces can be afforded.
    int Price() { return ProfileManager::Instance()->GetAppSettings().rescueGameGemsAmount; }
    int Gems() { return CurrencyManager::Instance()->GetCurrentGemsBalance(); }

    // A bomb is fresh while its counter still has the starting value. `fresh` may be null;
    // otherwise it is added to, so the caller must set it to zero first.
    int BombCount(int* fresh) const {
        int count = 0;
        GamePlay* gamePlay = GamePlay::Instance();
        for (const BombInfo& b : gamePlay->GetAllBombInfo()) {
            ++count;
            if (fresh != nullptr && b.remainCounter == ui_->blastModeCounter())
                ++*fresh;
        }
        return count;
    }

    float RemainingTime() const {
        const TimeModeProgresssBar* timer = ui_->TimeBar();
        return timer != nullptr && ui_->currentGameMode == GameMode::Timed ? timer->remainingTime
                                                                           : 0.0f;
    }

    // ---- ends, rescues, balance ----

    void WatchEnd() {
        const bool ending = ui_->IsEnding();
        if (ending && !wasEnding_) {
            CountClearedBombs();  // before a rescue takes any away
            record_.endings.push_back(ReasonName(ui_->currentGameOverReason));
            if (ui_->currentGameOverReason == GameOverReason::BOMB_BLAST) {
                ++record_.bombsExploded;
                // Every bomb loses one a drop, so only the first can be at zero on the drop
                // that the first bomb's counter reaches.
                record_.firstBombEnded =
                    record_.endings.size() == 1 &&
                    record_.drops == ui_->addBombAfterMoves() + ui_->blastModeCounter();
            }
            lastProgress_ = frame_;
        }
        if (ending && !wasEnding_ && GamePlay::InstanceIfExists() != nullptr)
            bombsBefore_ = BombCount(nullptr);
        if (!ending && wasEnding_ && ui_->rescueDone) {
            // The rescue takes the bombs about to go off and clears lines; both are counted
            // once its lines have emptied.
            bombsPending_ = true;
            rescued_ = true;
            lastProgress_ = frame_;
        }
        wasEnding_ = ending;
        if (Shown(controller_->gameOverScreen)) {
            gameOverFrame_ = frame_;
            record_.end = record_.endings.empty() ? "?" : record_.endings.back();
            CaptureResult();
        }
    }

    // Answers the rescue screen once per showing.
    void OfferedRescue() {
        // Set before anything else, so the frames until the screen closes only wait and do not
        // queue a second answer.
        rescueAnswered_ = true;
        ++record_.rescuesOffered;
        if (setup_.rescues && Gems() >= Price()) {
            ++record_.rescuesTaken;
            taps_.push_back({"BtnRescueWithGems", -1, Spend::Rescue});
        } else {
            taps_.push_back({"BtnClose", -1, Spend::None});
        }
        RunTaps();
    }

    void OnBalance(int balance) {
        // Example: a fall from 100 to 80 gives -20, and subtracting that adds 20 to the spent
        // total. Gains count as line rewards once the game-over screen has shown, and as gifts
        // before it.
        const int delta = balance - balance_;
        balance_ = balance;
        if (delta > 0) {
            (gameOverFrame_ >= 0 ? record_.gemsFromLines : record_.gemsFromGifts) += delta;
        } else if (delta < 0) {
            switch (spend_) {
                case Spend::Rescue:
                    record_.gemsSpentOnRescues -= delta;
                    break;
                case Spend::Entry:
                    record_.gemsSpentOnEntry -= delta;
                    break;
                // Any deduction not marked as rescue or entry lands here, Spend::None included.
                default:
                    record_.gemsSpentOnTools -= delta;
                    break;
            }
        }
    }

    // ---- playing ----

    void Play() {
        CountClearedBombs();
        if (!plan_) {
            const BoardModel board = Board();
            const std::vector<TrayPiece> pieces = Pieces();
            if (!bot_)
                bot_.emplace(setup_.bot, setup_.seed ^ 0x9E3779B97F4A7C15ull, Scoring());
            bot_->SetStreak(Search::ReadStreak(*ui_));
            plan_ = bot_->Choose(board, pieces);
            if (!plan_)
                return;  // nothing fits: the game's own check ends it
            if (setup_.tools && plan_->taps == 0 && BuyToolBefore(board, pieces, *plan_)) {
                plan_.reset();
                return;
            }
        }
        if (plan_->taps > 0) {
            --plan_->taps;
            ++record_.turns;
            taps_.push_back({"", plan_->tray, Spend::None});
            RunTaps();
            // The next step waits for the piece to finish turning.
            return;
        }
        Drop(*plan_);
        plan_.reset();
    }

    LineScoring Scoring() { return Search::ReadScoring(*ui_); }

    // Before a drop that would leave the other pieces with nowhere to go, buys rotation when a
    // turn would save them, else new pieces. True when a purchase is under way.
    bool BuyToolBefore(const BoardModel& board, const std::vector<TrayPiece>& pieces,
                       const Move& move) {
        const TrayPiece* moved = nullptr;
        for (const TrayPiece& p : pieces)
            if (p.tray == move.tray)
                moved = &p;
        // The move came from the bot's choice among these same pieces and this board, so `moved`
        // is found and the placement has a value.
        const auto placed = Place(board, moved->turns[move.taps], move.row, move.column);
        std::vector<TrayPiece> rest;
        for (const TrayPiece& p : pieces)
            if (p.tray != move.tray)
                rest.push_back(p);
        // Nothing to buy when this was the last piece, or when another piece still fits after the
        // drop.
        if (rest.empty() || !LegalMoves(placed->after, rest).empty())
            return false;
        if (Gems() < Price())
            return false;
        if (!ui_->AllowRotaionInGame() && ui_->rotaionShapeRemainTime() > 0) {
            // Would any turn of the other pieces fit after the drop?
            bool turnHelps = false;
            // With rotation off, `pieces` holds only resting positions, so the four turns are
            // worked out here from the tray itself.
            for (const TrayPiece& p : rest) {
                BlockShape* piece = Tray()->allShapeContainers[p.tray]->Piece();
                for (int q = 0; q < 4 && !turnHelps; ++q) {
                    // Each turn is tested as a piece with a single position. Only whether some
                    // move exists matters, not which.
                    TrayPiece turned{p.tray, {Turned(piece, q)}};
                    turnHelps = !LegalMoves(placed->after, {turned}).empty();
                }
            }
            if (turnHelps) {
                ++record_.rotatesBought;
                // Two presses, the tool's button and then the gem button of its query. Both are
                // marked Tool, so the deduction is booked alike whichever press causes it.
                taps_.push_back({"RotateShapeButton", -1, Spend::Tool});
                taps_.push_back({"BtnUseWithGems", -1, Spend::Tool});
                return true;
            }
        }
        if (ui_->chageShapeRemainTime() > 0) {
            ++record_.changesBought;
            taps_.push_back({"ChangeShapeButton", -1, Spend::Tool});
            taps_.push_back({"BtnUseWithGems", -1, Spend::Tool});
            return true;
        }
        return false;
    }

    std::vector<Offset> Turned(BlockShape* piece, int taps) const {
        return Search::TurnedBlocks(*piece, *ui_, taps);
    }

    void Drop(const Move& move) {
        BlockShapesController* tray = Tray();
        ShapeContainer* container = tray->allShapeContainers[move.tray].Get();
        const int lines = ui_->totalLinesCompleted;
        const int bombs = BombCount(nullptr);
        const float time = RemainingTime();
        if (!GameDriver::Drop(move.tray, move.row, move.column)) {
            ++record_.refusedDrops;
            return;
        }
        Record({{"drop", {{"tray", move.tray}, {"cell", {move.row, move.column}}}}}, 0);
        lastProgress_ = frame_;
        if (!container->IsEmpty()) {
            ++record_.refusedDrops;
            return;
        }
        ++record_.drops;
        const int cleared = ui_->totalLinesCompleted - lines;
        ++record_.clears[std::min(cleared, 4)];
        if (ui_->currentGameMode == GameMode::Timed) {
            record_.secondsAdded += static_cast<int>(std::lround(RemainingTime() - time));
            record_.secondsAsked +=
                static_cast<int>(std::lround(ui_->timeModeAddSecondsOnLineBreak() * cleared));
        }
        bombsBefore_ = bombs;
        bombsPending_ = true;
        record_.scoreByDrop.push_back(ui_->scoreManager->Score);
        // A cleared line empties from its middle out, a pair of cells a clearing step; the next
        // move waits until the board has settled, as a player's eye does.
        const int settle = cleared > 0 ? Frames(static_cast<double>(GamePlay::kClearStepSeconds) *
                                                ((Board().size + 1) / 2)) +
                                             1
                                       : 0;
        nextPlayFrame_ = frame_ + 1 + settle + Frames(setup_.thinkSeconds);
    }

    // A cleared line frees its cells from the middle out, so the bombs a drop or a rescue takes
    // are counted once the board has settled (before the next move, when an end begins, or
    // when the game is read), not at the moment itself.
    void CountClearedBombs() {
        if (!bombsPending_ || ui_ == nullptr || GamePlay::InstanceIfExists() == nullptr)
            return;
        bombsPending_ = false;
        int fresh = 0;
        const int now = BombCount(&fresh);
        if (rescued_) {
            rescued_ = false;
            record_.bombsRemovedByRescue += std::max(0, bombsBefore_ - now);
        } else {
            record_.bombsPlaced += fresh;
            record_.bombsCleared += std::max(0, bombsBefore_ - (now - fresh));
        }
        bombsBefore_ = now;
    }

    // ---- the record ----

    // A step of the script, with the wait before it; `busyFrames` is how long the step itself
    // keeps the script runner (a tap releases in the next frame).
    void Record(nlohmann::ordered_json step, int busyFrames) {
        if (!setup_.recordScript)
            return;
        if (frame_ > scriptFrame_)
            script_.push_back({{"wait", Seconds(frame_ - scriptFrame_)}});
        script_.push_back(std::move(step));
        scriptFrame_ = frame_ + busyFrames;
    }

    void CaptureResult() {
        CountClearedBombs();
        record_.score = ui_->scoreManager->Score;
        record_.lines = ui_->totalLinesCompleted;
        nlohmann::ordered_json dump = GameDriver::Dump();
        record_.board.clear();
        for (const auto& row : dump["board"])
            record_.board.push_back(row.get<std::string>());
    }

    // Stops acting; the game is read half a second later, once its clearing routines are done,
    // so a replay that waits as long reads the same board.
    void Stop(const char* why) {
        // Setting stopFrame_ moves OnInput into its settling branch, which later captures the
        // result and ends the run.
        record_.end = why;
        stopFrame_ = frame_;
    }

    void Finish() {
        record_.frames = frame_;
        record_.gameSeconds = Seconds(frame_);
        if (setup_.recordScript) {
            // Up to the frame the game was read at, so a replay ends where this game ended.
            if (frame_ > scriptFrame_)
                script_.push_back({{"wait", Seconds(frame_ - scriptFrame_)}});
            record_.script = std::move(script_);
        }
    }

    Engine::Harness& h_;
    const GameSetup& setup_;
    std::optional<Bot> bot_;
    GameRecord record_;
    GamePlayUI* ui_ = nullptr;
    UIController* controller_ = nullptr;
    std::vector<Tap> taps_;
    std::optional<Engine::Vector2> releaseAt_;
    std::optional<Move> plan_;
    long long frame_ = 0;
    long long lastProgress_ = 0;
    long long nextButtonFrame_ = 0;
    long long nextPlayFrame_ = 0;
    long long gameOverFrame_ = -1;
    long long stopFrame_ = -1;
    long long scriptFrame_ = 0;
    int balance_ = -1;
    int bombsBefore_ = 0;
    bool bombsPending_ = false;
    bool rescued_ = false;
    Spend spend_ = Spend::None;
    bool started_ = false;
    bool requestedStart_ = false;
    bool wasEnding_ = false;
    bool rescueAnswered_ = false;
    bool done_ = false;
    nlohmann::ordered_json script_ = nlohmann::ordered_json::array();
};

}  // namespace

// The order matters: preferences are installed and written, and the generator seeded, before the
// scene is built, so the scene starts from the same state for the same setup.
GameRecord PlayGame(const GameSetup& setup) {
    Engine::Harness h;
    // Thousands of games would repeat the same start-up notes; warnings and errors still show.
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
    Engine::PreferenceStore::Install(nullptr);
    SeedPlayer(setup);
    Engine::Random::Seed(setup.seed);
    Engine::Canvas::SetScreenSize(
        {static_cast<float>(kScreenWidth), static_cast<float>(kScreenHeight)});
    BuildScene(h.GetScene());
    // As the headless game fits its canvas: the whole reference layout stays visible.
    if (Engine::Canvas* canvas = Engine::Canvas::Main()) {
        // A screen wider than the reference is fitted by height (1), any other by width (0).
        // Example: 1600 by 900 is 1.78, against 0.56 for a reference of 1080 by 1920, so height
        // decides.
        const Engine::Vector2 ref = canvas->ReferenceResolution();
        canvas->SetMatchWidthOrHeight(
            static_cast<float>(kScreenWidth) / kScreenHeight > ref.x / ref.y ? 1.0f : 0.0f);
    }
    // Declared after the harness, so it is destroyed first.
    Player player(h, setup);
    return player.Run();
}

nlohmann::ordered_json GameRecord::ToJson(bool withCurve) const {
    nlohmann::ordered_json j = Engine::WriteRecord(*this);
    if (!withCurve)
        j.erase("scoreByDrop");
    return j;
}

GameRecord GameRecord::FromJson(const nlohmann::ordered_json& j) {
    GameRecord r;
    std::vector<std::string> beside;
    Engine::ReadRecordIgnoringUnknown(j, r, "a simulated game", beside);
    return r;
}

}  // namespace Tessera::Sim
