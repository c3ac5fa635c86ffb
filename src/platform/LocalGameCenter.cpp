#include "platform/LocalGameCenter.h"

#include <algorithm>
#include <charconv>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/StoredDateTime.h"

namespace Engine {

namespace {

// "value,date;value,date", best first. An entry that does not read is dropped with a warning;
// a value out of range is brought into it; the best `kept` are returned, best first (equal
// values in their stored order). `clean` tells whether the text was exactly that list.
std::vector<GameCenter::Entry> Parse(std::string_view text, std::string_view board,
                                     LocalGameCenter::ValueRange range, std::size_t kept,
                                     bool* clean = nullptr) {
    std::vector<GameCenter::Entry> out;
    out.reserve(kept + 1);
    bool tidy = true;
    std::size_t unreadable = 0;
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
        if (ec != std::errc() || ptr != item.data() + comma || !date) {
            ++unreadable;
            tidy = false;
            continue;
        }
        e.date = *date;
        if (e.value < range.min || e.value > range.max) {
            e.value = std::clamp(e.value, range.min, range.max);
            tidy = false;
        }
        // Only the best `kept` are held, however long the stored list is.
        auto at = std::upper_bound(
            out.begin(), out.end(), e.value,
            [](std::int64_t v, const GameCenter::Entry& x) { return v > x.value; });
        if (at != out.end())
            tidy = false;  // not best first
        if (at - out.begin() >= static_cast<std::ptrdiff_t>(kept)) {
            tidy = false;  // past the kept length
            continue;
        }
        out.insert(at, e);
        if (out.size() > kept)
            out.pop_back();
    }
    if (unreadable > 0) {
        Log::Warning("Local board " + std::string(board) +
                     ": unreadable entries dropped: " + std::to_string(unreadable));
    }
    if (clean != nullptr)
        *clean = tidy;
    return out;
}

}  // namespace

LocalGameCenter::LocalGameCenter(std::function<std::string()> playerName,
                                 std::function<void()> showBoards, ValueRange range)
    : playerName_(std::move(playerName)), showBoards_(std::move(showBoards)), range_(range) {}

void LocalGameCenter::SignIn(SignInDone done) {
    // The callback runs before SignIn returns; without one, the name is not asked for.
    if (done)
        done(true, {playerName_ ? playerName_() : std::string(), kPlayerId});
}

void LocalGameCenter::Submit(std::int64_t value, std::string_view board) {
    const std::string key = std::string(kKeyPrefix) + std::string(board);
    bool clean = true;
    std::vector<Entry> entries =
        Parse(Preferences().GetString(key), board, range_, kKeptEntries, &clean);
    value = std::clamp(value, range_.min, range_.max);
    std::size_t at = 0;
    while (at < entries.size() && entries[at].value >= value)
        ++at;  // equal values keep their older entry first
    // A stored list that was longer, unsorted or out of range is written back trimmed even
    // when the value does not enter it.
    if (at >= kKeptEntries && clean)
        return;
    if (at < kKeptEntries) {
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at),
                       Entry{value, GetDevice().Now()});
    }
    if (entries.size() > kKeptEntries)
        entries.resize(kKeptEntries);
    std::string text;
    for (const Entry& e : entries) {
        if (!text.empty())
            text += ';';
        text += std::to_string(e.value) + "," + StoredDateTime::ToText(e.date);
    }
    Preferences().SetString(key, text);
}

std::vector<GameCenter::Entry> LocalGameCenter::Entries(std::string_view board) const {
    return Parse(Preferences().GetString(std::string(kKeyPrefix) + std::string(board)), board,
                 range_, kKeptEntries);
}

void LocalGameCenter::ShowBoards() {
    if (showBoards_)
        showBoards_();
}

}  // namespace Engine
