#pragma once

#include <functional>
#include <string>

#include "platform/GameCenter.h"

namespace Engine {

/// A game centre kept on this device: signing in always succeeds with the name the game
/// hands it (never the system account), and each board keeps its ten best entries with their
/// dates in the preference store ("localBoard_" + board). An entry equal to one already there
/// ranks below it; a value that does not beat the tenth is not kept. Showing the boards calls
/// the handler the game installs (its own board screen).
class LocalGameCenter final : public GameCenter {
public:
    static constexpr std::size_t kKeptEntries = 10;
    static constexpr const char* kKeyPrefix = "localBoard_";
    static constexpr const char* kPlayerId = "local";

    /// `playerName` is asked at each sign-in, so a changed setting takes effect.
    LocalGameCenter(std::function<std::string()> playerName, std::function<void()> showBoards);

    void SignIn(SignInDone done) override;
    void Submit(std::int64_t value, std::string_view board) override;
    std::vector<Entry> Entries(std::string_view board) const override;
    void ShowBoards() override;
    void SetShowBoards(std::function<void()> show) { showBoards_ = std::move(show); }

private:
    std::function<std::string()> playerName_;
    std::function<void()> showBoards_;
};

}  // namespace Engine
