#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "platform/GameCenter.h"

namespace Engine {

/// The values a local board can hold.
struct BoardValueRange {
    std::int64_t min = std::numeric_limits<std::int64_t>::min();
    std::int64_t max = std::numeric_limits<std::int64_t>::max();
};

/// A game centre kept on this device: signing in always succeeds with the name the game
/// hands it (never the system account), and each board keeps its ten best entries with their
/// dates in the preference store ("localBoard_" + board). An entry equal to one already there
/// ranks below it; a value that does not beat the tenth is not kept. A stored list is read as
/// its ten best, sorted, with values held to the board's range, and written back so at the
/// next submission. Showing the boards calls the handler the game installs (its own board
/// screen).
class LocalGameCenter final : public GameCenter {
public:
    /// The values a board can hold.
    using ValueRange = BoardValueRange;
    static constexpr std::size_t kKeptEntries = 10;
    static constexpr const char* kKeyPrefix = "localBoard_";
    static constexpr const char* kPlayerId = "local";

    /// `playerName` is asked at each sign-in, so a changed setting takes effect.
    LocalGameCenter(std::function<std::string()> playerName, std::function<void()> showBoards,
                    ValueRange range = {});

    void SignIn(SignInDone done) override;
    void Submit(std::int64_t value, std::string_view board) override;
    std::vector<Entry> Entries(std::string_view board) const override;
    void ShowBoards() override;
    void SetShowBoards(std::function<void()> show) { showBoards_ = std::move(show); }

private:
    std::function<std::string()> playerName_;
    std::function<void()> showBoards_;
    ValueRange range_;
};

}  // namespace Engine
