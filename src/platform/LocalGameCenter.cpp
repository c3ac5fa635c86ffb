/*
 * Keeps score boards as text in the preference store, one string per board. Submit parses the
 * stored string, inserts the new entry at its rank, cuts the list and writes the whole string
 * back; Entries only parses. No board is held in memory between calls, so the store is the one
 * source of the ranking.
 */
#include "platform/LocalGameCenter.h"

#include <charconv>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/StoredDateTime.h"

namespace Engine {

namespace {

// "value,date;value,date", best first; an entry that does not read is dropped with a warning.
std::vector<GameCenter::Entry> Parse(std::string_view text, std::string_view board) {
    // Entries stay in the order of the text and are not sorted again, so Submit must write them
    // ranked. A date's text must not contain ';', which would split its entry in two.
    std::vector<GameCenter::Entry> out;
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        const std::string_view item = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t comma = item.find(',');
        GameCenter::Entry e;
        const auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), e.value);
        const auto date = comma == std::string_view::npos
                              ? std::nullopt
                              : StoredDateTime::FromText(item.substr(comma + 1));
        // The number has to end right at the comma, so "12x,..." is dropped. The next Submit that
        // stores the board leaves dropped entries out for good.
        if (ec != std::errc() || ptr != item.data() + comma || !date) {
            Log::Warning("Local board " + std::string(board) + ": an unreadable entry is dropped");
            continue;
        }
        e.date = *date;
        out.push_back(e);
    }
    return out;
}

}  // namespace

LocalGameCenter::LocalGameCenter(std::function<std::string()> playerName,
                                 std::function<void()> showBoards)
    : playerName_(std::move(playerName)), showBoards_(std::move(showBoards)) {}

void LocalGameCenter::SignIn(SignInDone done) {
    // The callback runs before SignIn returns; without one, the name is not asked for.
    if (done)
        done(true, {playerName_ ? playerName_() : std::string(), kPlayerId});
}

void LocalGameCenter::Submit(std::int64_t value, std::string_view board) {
    std::vector<Entry> entries = Entries(board);
    std::size_t at = 0;
    while (at < entries.size() && entries[at].value >= value)
        ++at;  // equal values keep their older entry first
    // A full board whose tenth value is 5 gives a new 5 rank 10 here, so nothing is written.
    if (at >= kKeptEntries)
        return;
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at),
                   Entry{value, GetDevice().Now()});
    if (entries.size() > kKeptEntries)
        entries.resize(kKeptEntries);
    std::string text;
    for (const Entry& e : entries) {
        if (!text.empty())
            text += ';';
        text += std::to_string(e.value) + "," + StoredDateTime::ToText(e.date);
    }
    Preferences().SetString(std::string(kKeyPrefix) + std::string(board), text);
}

std::vector<GameCenter::Entry> LocalGameCenter::Entries(std::string_view board) const {
    return Parse(Preferences().GetString(std::string(kKeyPrefix) + std::string(board)), board);
}

void LocalGameCenter::ShowBoards() {
    if (showBoards_)
        showBoards_();
}

}  // namespace Engine
