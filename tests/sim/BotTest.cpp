#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "sim/Bot.h"
#include "support/BoardRows.h"

namespace Tessera::Sim {
namespace {

using Search::kBar3;
using Search::kColumn3;
using Search::kDot;
using Search::kSquare2;

BoardModel Board(const std::vector<std::string>& rows) {
    return Search::BoardFromRows(rows);
}

TEST(SimBots, GreedyTakesTheMostLines) {
    const BoardModel b = Board({"###.", "###.", "....", "...."});
    Bot bot(BotKind::Greedy, 1, {100, 50, {}});
    // The column piece completes both top rows; the dot only one.
    const auto move = bot.Choose(b, {{0, {kDot}}, {1, {kColumn3}}});
    ASSERT_TRUE(move);
    EXPECT_EQ(*move, (Move{1, 0, 0, 3}));
}

TEST(SimBots, GreedyDefusesABombAboutToGoOff) {
    BoardModel b = Board({"###.", "....", "....", "#..."});
    b.bombs = {{3, 0, 1}};
    Bot bot(BotKind::Greedy, 1, {100, 50, {}});
    // Finishing the top row scores, but the bottom bomb would go off: only its row helps.
    b.Set(3, 1);
    b.Set(3, 2);
    const auto move = bot.Choose(b, {{0, {kDot}}});
    ASSERT_TRUE(move);
    EXPECT_EQ(*move, (Move{0, 0, 3, 3}));
}

TEST(SimBots, LookaheadStrandsFewerTraysThanGreedy) {
    // Crowded random boards with a bar, a square and an L: a bot strands its tray when its
    // first move leaves a piece that fits nowhere although some order places all three.
    const std::vector<Offset> corner{{0, 0}, {1, 0}, {1, 1}};
    const std::vector<TrayPiece> tray{{0, {kBar3}}, {1, {kSquare2}}, {2, {corner}}};
    auto placesAll = [&](const BoardModel& b, std::vector<int> left, auto& self) -> bool {
        if (left.empty())
            return true;
        for (std::size_t k = 0; k < left.size(); ++k) {
            std::vector<int> rest = left;
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(k));
            for (const Move& m : LegalMoves(b, {tray[static_cast<std::size_t>(left[k])]}))
                if (self(Place(b, tray[static_cast<std::size_t>(left[k])].turns[0], m.row, m.column)
                             ->after,
                         rest, self))
                    return true;
        }
        return false;
    };
    auto strands = [&](Bot& bot, const BoardModel& b) {
        const auto move = bot.Choose(b, tray);
        std::vector<int> rest;
        for (int i = 0; i < 3; ++i)
            if (i != move->tray)
                rest.push_back(i);
        return !placesAll(
            Place(b, tray[static_cast<std::size_t>(move->tray)].turns[0], move->row, move->column)
                ->after,
            rest, placesAll);
    };
    std::mt19937 random(5);
    int greedyStranded = 0;
    int lookaheadStranded = 0;
    for (int n = 0; n < 400; ++n) {
        BoardModel b;
        b.size = 6;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
                if (random() % 100 < 55)
                    b.Set(r, c);
        if (!placesAll(b, {0, 1, 2}, placesAll))
            continue;
        Bot greedy(BotKind::Greedy, 1, {100, 50, {}});
        Bot lookahead(BotKind::Lookahead, 1, {100, 50, {}});
        greedyStranded += strands(greedy, b) ? 1 : 0;
        lookaheadStranded += strands(lookahead, b) ? 1 : 0;
    }
    EXPECT_GT(greedyStranded, 0);
    EXPECT_LT(lookaheadStranded, greedyStranded);
}

TEST(SimBots, NoMoveWhenNothingFitsAndRandomStaysOnLegalCells) {
    const BoardModel full = Board({"###", "###", "##."});
    for (BotKind kind : {BotKind::Random, BotKind::Greedy, BotKind::Lookahead}) {
        Bot bot(kind, 7, {100, 50, {}});
        EXPECT_FALSE(bot.Choose(full, {{0, {kBar3}}})) << BotName(kind);
    }
    const BoardModel b = Board({"....", ".##.", "....", "#..."});
    Bot random(BotKind::Random, 11, {100, 50, {}});
    for (int i = 0; i < 50; ++i) {
        const auto move = random.Choose(b, {{0, {kSquare2}}, {2, {kBar3, kColumn3}}});
        ASSERT_TRUE(move);
        const auto& turns = move->tray == 0 ? std::vector<std::vector<Offset>>{kSquare2}
                                            : std::vector<std::vector<Offset>>{kBar3, kColumn3};
        EXPECT_TRUE(Place(b, turns[move->taps], move->row, move->column));
    }
}

}  // namespace
}  // namespace Tessera::Sim
