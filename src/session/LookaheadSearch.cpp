#include "session/LookaheadSearch.h"

#include <algorithm>
#include <utility>

namespace Tessera::Search {
namespace {

// The lookahead keeps this many of the best next moves at each level of its search.
constexpr std::size_t kLookaheadBranching = 6;
// Openness counts this much against a line's points when sequences are ranked.
constexpr long kOpennessWeight = 3;
// What a bomb going off costs a sequence in the ranking, and what clearing one is worth per
// move of urgency.
constexpr long kExplosionCost = 1000000;
constexpr long kUrgencyWorth = 40;

}  // namespace

StreakState StreakState::After(int lines, const MomentSettings& moments) const {
    if (lines > 0)
        return {streak + 1, 0};
    const int missed = misses + 1;
    return {missed >= std::max(1, moments.placementsWithoutClear) ? 0 : streak, missed};
}

long LookaheadSearch::Worth(const Placement& placed, StreakState streak) const {
    const long lines = placed.lines > 0 ? scoring_.Points(placed.lines, streak.streak + 1) : 0;
    return lines + kUrgencyWorth * placed.bombUrgency - (placed.explodes ? kExplosionCost : 0);
}

std::vector<LookaheadSearch::Candidate> LookaheadSearch::Ranked(
    const BoardModel& board, const std::vector<TrayPiece>& pieces, const std::vector<bool>& used,
    StreakState streak, std::size_t* keep) const {
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (used[i])
            continue;
        const TrayPiece& p = pieces[i];
        for (int t = 0; t < static_cast<int>(p.turns.size()); ++t) {
            for (int r = 0; r < board.size; ++r) {
                for (int c = 0; c < board.size; ++c) {
                    auto placed = Place(board, p.turns[t], r, c);
                    if (!placed)
                        continue;
                    const long rank =
                        Worth(*placed, streak) + kOpennessWeight * Openness(placed->after) - t;
                    candidates.push_back({{p.tray, t, r, c}, i, std::move(*placed), rank});
                }
            }
        }
    }
    *keep = std::min(candidates.size(), kLookaheadBranching);
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(*keep),
                      candidates.end(),
                      [](const Candidate& a, const Candidate& b) { return a.rank > b.rank; });
    return candidates;
}

LookaheadSearch::Outcome LookaheadSearch::Search(const BoardModel& board,
                                                 const std::vector<TrayPiece>& pieces,
                                                 std::vector<bool>& used, StreakState streak) {
    std::size_t keep = 0;
    const std::vector<Candidate> candidates = Ranked(board, pieces, used, streak, &keep);
    if (candidates.empty())
        return {0, kOpennessWeight * Openness(board)};
    Outcome best{-1, 0};
    for (std::size_t k = 0; k < keep; ++k) {
        const Candidate& cand = candidates[k];
        used[cand.piece] = true;
        Outcome rest = Search(cand.placed.after, pieces, used,
                              streak.After(cand.placed.lines, scoring_.moments));
        used[cand.piece] = false;
        const Outcome total{rest.placed + 1,
                            rest.value + Worth(cand.placed, streak) - cand.move.taps};
        if (total.placed > best.placed || (total.placed == best.placed && total.value > best.value))
            best = total;
    }
    return best;
}

void LookaheadSearch::Start(const BoardModel& board, const std::vector<TrayPiece>& pieces,
                            StreakState streak) {
    board_ = board;
    pieces_ = pieces;
    used_.assign(pieces.size(), false);
    streak_ = streak;
    candidates_.clear();
    keep_ = 0;
    next_ = 0;
    best_ = {-1, 0};
    first_.reset();
    stage_ = Stage::Rank;
}

bool LookaheadSearch::Step() {
    switch (stage_) {
        case Stage::Idle:
        case Stage::Done:
            return true;
        case Stage::Rank:
            candidates_ = Ranked(board_, pieces_, used_, streak_, &keep_);
            stage_ = keep_ == 0 ? Stage::Done : Stage::Branches;
            return Done();
        case Stage::Branches: {
            const Candidate& cand = candidates_[next_];
            used_[cand.piece] = true;
            const Outcome rest = Search(cand.placed.after, pieces_, used_,
                                        streak_.After(cand.placed.lines, scoring_.moments));
            used_[cand.piece] = false;
            const Outcome total{rest.placed + 1,
                                rest.value + Worth(cand.placed, streak_) - cand.move.taps};
            if (total.placed > best_.placed ||
                (total.placed == best_.placed && total.value > best_.value)) {
                best_ = total;
                first_ = cand.move;
            }
            if (++next_ == keep_) {
                stage_ = Stage::Done;
                candidates_.clear();
            }
            return Done();
        }
    }
    return true;
}

std::optional<Move> LookaheadSearch::Best(const BoardModel& board,
                                          const std::vector<TrayPiece>& pieces,
                                          StreakState streak) {
    Start(board, pieces, streak);
    while (!Step()) {
    }
    return first_;
}

}  // namespace Tessera::Search
