#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/Bot.h"
#include "types/GameMode.h"

namespace Tessera::Sim {

/// How one simulated game is played.
struct GameSetup {
    GameMode mode = GameMode::Classic;
    BotKind bot = BotKind::Greedy;
    std::uint64_t seed = 1;
    /// Pay for a rescue with gems when one is offered and the balance covers it.
    bool rescues = false;
    /// Buy the rotate or change-shape tool with gems before a drop that would leave the rest
    /// of the tray with nowhere to go.
    bool tools = false;
    /// The balance the player starts with; none: a new player's balance.
    std::optional<int> startGems;
    /// A game still going after this many drops is stopped and counted as capped.
    int maxDrops = 2000;
    /// Seconds the bot waits, once the tray is at rest, before it acts.
    double thinkSeconds = 0.0;
    /// Keep the player's actions as a script for `quadrix --headless --script`.
    bool recordScript = false;
};

/// Counts of one game, as the game itself reports them.
struct GameRecord {
    std::uint64_t seed = 0;
    int score = 0;
    int drops = 0;
    int lines = 0;
    /// Drops by the number of lines they cleared at once: [0] none, [1] one ... [4] four or more.
    std::array<int, 5> clears{};
    /// How the game ended: "GRID_FILLED", "TIME_OVER", "BOMB_BLAST", "capped" (drop limit) or
    /// "stalled" (nothing happened for two minutes of game time).
    std::string end;
    /// Every end under way in the game, rescued ones included, in order.
    std::vector<std::string> endings;
    int rescuesOffered = 0;
    int rescuesTaken = 0;
    /// Quick taps that turned a piece.
    int turns = 0;
    int rotatesBought = 0;
    int changesBought = 0;
    int gemsFromGifts = 0;
    int gemsFromLines = 0;
    int gemsSpentOnRescues = 0;
    int gemsSpentOnTools = 0;
    int gemsSpentOnEntry = 0;
    int bombsPlaced = 0;
    int bombsCleared = 0;
    int bombsExploded = 0;
    int bombsRemovedByRescue = 0;
    /// The game's first end was the first bomb of the game going off.
    bool firstBombEnded = false;
    /// Seconds the countdown really gained from line clears (the cap at the initial time
    /// applied), and what the clears asked for.
    int secondsAdded = 0;
    int secondsAsked = 0;
    double gameSeconds = 0.0;
    std::int64_t frames = 0;
    /// Times the game raised its game-over event (two fit checks that both find no room each
    /// end the game: more than 1 means the end was counted twice).
    int gameOverEvents = 0;
    /// Drops of the bot that the game sent back (a bot fault; always 0).
    int refusedDrops = 0;
    /// The score after each drop.
    std::vector<int> scoreByDrop;
    /// The board at the end (one string per row, top first: `.` free, `#` occupied, `B` bomb).
    std::vector<std::string> board;
    /// The player's actions as script steps, when asked for.
    nlohmann::ordered_json script;

    /// The record's members as the run's rows hold them (the script travels beside them).
    template <class V>
    void Visit(V& v) {
        v("seed", seed);
        v("score", score);
        v("drops", drops);
        v("lines", lines);
        v("clears", clears);
        v("end", end);
        v("endings", endings);
        v("rescuesOffered", rescuesOffered);
        v("rescuesTaken", rescuesTaken);
        v("turns", turns);
        v("rotatesBought", rotatesBought);
        v("changesBought", changesBought);
        v("gemsFromGifts", gemsFromGifts);
        v("gemsFromLines", gemsFromLines);
        v("gemsSpentOnRescues", gemsSpentOnRescues);
        v("gemsSpentOnTools", gemsSpentOnTools);
        v("gemsSpentOnEntry", gemsSpentOnEntry);
        v("bombsPlaced", bombsPlaced);
        v("bombsCleared", bombsCleared);
        v("bombsExploded", bombsExploded);
        v("bombsRemovedByRescue", bombsRemovedByRescue);
        v("firstBombEnded", firstBombEnded);
        v("secondsAdded", secondsAdded);
        v("secondsAsked", secondsAsked);
        v("gameSeconds", gameSeconds);
        v("frames", frames);
        v("gameOverEvents", gameOverEvents);
        v("refusedDrops", refusedDrops);
        v("board", board);
        v("scoreByDrop", scoreByDrop);
    }

    /// The row of the record, without the score curve unless asked.
    nlohmann::ordered_json ToJson(bool withCurve) const;
    /// Reads a row; members it does not hold (the game's index, its script) are skipped.
    static GameRecord FromJson(const nlohmann::ordered_json& j);

    bool operator==(const GameRecord&) const = default;
};

/// Plays one game of the real scene in a fresh headless world, with nothing drawn: the bot acts
/// through the pointer as a finger does, game time runs in frames of 1/60 s.
GameRecord PlayGame(const GameSetup& setup);

/// The screen size of `quadrix --headless`, which a recorded script assumes.
inline constexpr int kScreenWidth = 540;
inline constexpr int kScreenHeight = 960;

}  // namespace Tessera::Sim
