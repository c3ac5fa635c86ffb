#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "session/LookaheadSearch.h"
#include "support/BoardRows.h"

namespace Tessera::Search {
namespace {

std::vector<Offset> Turned(const std::vector<Offset>& blocks) {
    std::vector<Offset> out;
    for (const Offset& o : blocks)
        out.push_back({o.column, -o.row});
    return out;
}

// The answer in slices is the answer at once, whatever the board, the turns and the streak:
// a hint split over frames gives the placement the bot would play.
TEST(LookaheadSearch, TheAnswerInSlicesIsTheAnswerAtOnce) {
    const std::vector<std::vector<Offset>> shapes{
        kDot, kBar3, kSquare2, {{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {0, 1}, {1, 1}, {1, 2}}};
    std::mt19937 random(11);
    int answered = 0;
    for (int n = 0; n < 200; ++n) {
        BoardModel b;
        b.size = 6 + static_cast<int>(random() % 7);
        const unsigned fill = random() % 60;
        for (int r = 0; r < b.size; ++r)
            for (int c = 0; c < b.size; ++c)
                if (random() % 100 < fill)
                    b.Set(r, c);
        std::vector<TrayPiece> tray;
        const int turns = random() % 2 == 0 ? 1 : 4;
        for (int i = 0; i < 3; ++i) {
            TrayPiece p{i, {shapes[random() % shapes.size()]}};
            for (int t = 1; t < turns; ++t)
                p.turns.push_back(Turned(p.turns.back()));
            tray.push_back(p);
        }
        const LineScoring scoring{10, 5, {}};
        const StreakState streak{static_cast<int>(random() % 3), 0};
        LookaheadSearch atOnce(scoring);
        const auto expected = atOnce.Best(b, tray, streak);
        LookaheadSearch sliced(scoring);
        sliced.Start(b, tray, streak);
        int slices = 1;
        while (!sliced.Step())
            ++slices;
        EXPECT_TRUE(sliced.Done());
        EXPECT_EQ(sliced.Answer(), expected) << "board " << n;
        // One slice ranks the moves, then one per branch searched.
        EXPECT_LE(slices, 7) << "board " << n;
        answered += expected ? 1 : 0;
    }
    EXPECT_GT(answered, 100);
}

}  // namespace
}  // namespace Tessera::Search
