#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LocalDateTime.h"

namespace Engine {

/// A game-centre service: sign in the local player, submit a value to a named board, show the
/// service's board screen. A phone build puts the system's service behind it; none installed
/// means the platform has no such service (the game then offers none of it).
class GameCenter {
public:
    struct Player {
        std::string name;
        std::string id;
    };
    struct Entry {
        std::int64_t value = 0;
        LocalDateTime date;
        bool operator==(const Entry&) const = default;
    };
    using SignInDone = std::function<void(bool success, const Player& player)>;

    virtual ~GameCenter() = default;
    /// Signs the local player in; `done` runs on the game thread (maybe at once).
    virtual void SignIn(SignInDone done) = 0;
    virtual void Submit(std::int64_t value, std::string_view board) = 0;
    /// The board's entries, best first, as far as this device knows them.
    virtual std::vector<Entry> Entries(std::string_view board) const = 0;
    /// Shows the service's screen of all boards.
    virtual void ShowBoards() = 0;
};

/// The installed service, nullptr when there is none (the default, and after a reset).
GameCenter* GetGameCenter();
void SetGameCenter(std::unique_ptr<GameCenter> service);

}  // namespace Engine
