#include "app/LogOverlay.h"

#include <algorithm>

#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "platform/UIRect.h"
#include "platform/Utf8.h"
#include "support/AppConfig.h"
#include "support/GridAndLoop.h"
#include "support/LoggerHelper.h"
#include "theme/TextColorTag.h"

namespace Tessera {

namespace {

constexpr std::string_view kErrorStart = "[ff0000]";
constexpr std::string_view kErrorEnd = "[-]";

bool Wide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
}

bool BreaksRun(char32_t c) {
    return c == ' ' || c == '-' || c == '/';
}

}  // namespace

bool LogOverlay::IsErrorLine(std::string_view line) {
    return line.starts_with(kErrorStart);
}

// The error markup goes first, because the date can only be recognised at the start of what
// remains. The length test also keeps the fixed positions 4, 7 and 10 inside the line.
std::string LogOverlay::RowText(std::string_view line) {
    if (IsErrorLine(line)) {
        line.remove_prefix(kErrorStart.size());
        if (line.ends_with(kErrorEnd))
            line.remove_suffix(kErrorEnd.size());
    }
    // "yyyy-MM-dd " says nothing on a screen that shows today's lines.
    if (line.size() > 11 && line[4] == '-' && line[7] == '-' && line[10] == ' ')
        line.remove_prefix(11);
    std::string out;
    int width = 0;
    int run = 0;
    for (std::size_t at = 0; at < line.size();) {
        const Engine::Utf8::Decoded d = Engine::Utf8::DecodeAt(line, at);
        const std::string_view bytes = line.substr(at, d.length);
        at += d.length;
        // Dropped, so that "\r\n" gives a single " | ".
        if (d.codePoint == '\r')
            continue;
        const bool wide = Wide(d.codePoint);
        const int w = wide ? 2 : 1;
        if (d.codePoint == '\n' || d.codePoint == '\t') {
            // Room for three columns is asked for a tab as well, though it takes only one.
            if (width + 3 > kRowBudget - 1)
                return out + "…";
            out += d.codePoint == '\n' ? " | " : " ";
            width += d.codePoint == '\n' ? 3 : 1;
            run = 0;
            continue;
        }
        // One column is held back for "…" while more text follows. With 115 columns filled,
        // another narrow character is accepted only if it is the last.
        if (width + w > kRowBudget - 1 && at < line.size())
            return out + "…";
        // After 48 narrow characters without a break, a space goes in before the 49th and counts
        // towards the width.
        if (!wide && !BreaksRun(d.codePoint) && run >= kLongestRun) {
            out += ' ';
            ++width;
            run = 0;
        }
        // Bytes that do not decode become the replacement character U+FFFD, so the row's text
        // stays valid UTF-8.
        out += d.valid ? std::string(bytes) : std::string("\xEF\xBF\xBD");
        width += w;
        // Wide characters break anywhere, so they never make a run.
        run = (wide || BreaksRun(d.codePoint)) ? 0 : run + 1;
    }
    return out;
}

void LogOverlay::SetFilter(Filter filter) {
    filter_ = filter;
    for (std::size_t i = 0; i < filterMarkers.size(); ++i) {
        // Markers are matched by position, so they must be added in the order of the Filter
        // values.
        if (Engine::SceneObject* m = filterMarkers[i].Get())
            m->SetActive(static_cast<int>(i) == static_cast<int>(filter));
    }
    lines_.clear();  // another list: start at its end
    // Forced, because the mirror's line counter does not change with the filter.
    Refresh(true);
}

void LogOverlay::SetFolded(bool folded) {
    folded_ = folded;
    // Clearing the flag makes Show see a change and set the panel and the small button again. With
    // the mirror off Show returns at once, and only the folded state is remembered.
    shown_ = false;
    Show();
}

double LogOverlay::UpdateDue() const {
    // Shown and open, it refreshes on its own clock of frame deltas.
    const bool changing = Support::LoggerHelper::ShowLogLocal() != shown_ || (shown_ && !folded_);
    return changing ? kDueNow : kNeverDue;
}

void LogOverlay::OnUpdate(float dt) {
    Show();
    sinceRefresh_ += dt;
    // When nothing new has come, Refresh returns before resetting the timer, so after a quiet
    // spell the next line is taken in at the following update.
    if (shown_ && !folded_ && sinceRefresh_ >= kRefreshSeconds)
        Refresh(false);
}

void LogOverlay::Show() {
    const bool on = Support::LoggerHelper::ShowLogLocal();
    if (on == shown_)
        return;
    shown_ = on;
    if (Engine::SceneObject* p = panel.Get())
        p->SetActive(on && !folded_);
    if (Engine::SceneObject* b = showButton.Get())
        b->SetActive(on && folded_);
    if (on && !folded_)
        Refresh(true);
}

void LogOverlay::Refresh(bool force) {
    Support::GridAndLoop* grid = list.Get();
    const std::uint64_t mirrored = Support::LoggerHelper::MirroredLines();
    if (grid == nullptr || (!force && mirrored == seen_))
        return;
    seen_ = mirrored;
    sinceRefresh_ = 0.0f;
    // Follow new lines only while the end is in view, so that reading further up is not
    // disturbed by every new line.
    bool atEnd = lines_.empty();
    if (const Engine::ScrollView* view = grid->CurrentScrollRect()) {
        const Engine::UIRect* window = view->Owner()->Rect();
        const Engine::UIRect* content = grid->CurrentRTrans();
        if (window == nullptr || content == nullptr || content->Size().y <= window->Size().y ||
            view->VerticalNormalizedPosition() <= 0.01f)
            atEnd = true;
    }
    lines_ = filter_ == Filter::All ? Support::LoggerHelper::localShowLog()
                                    : Support::LoggerHelper::localShowLog_error();
    // A support engineer reads the overlay for what went wrong; debug chatter stays in the file.
    if (!Support::AppConfig::showDebugOnUI)
        std::erase_if(lines_, [](const std::string& line) {
            return line.find(" [DEBUG]: ") != std::string::npos;
        });
    const int count = static_cast<int>(lines_.size());
    if (Engine::SceneObject* empty = emptyLabel.Get())
        empty->SetActive(count == 0);
    grid->SetDataNum(count);
    // Bringing the newest line into view scrolls as far as the list goes.
    if (atEnd)
        grid->SetSelectIndex(count - 1);
    else
        grid->SetSelectIndex(-1, true, false);
}

void LogOverlay::Fill(Engine::SceneObject* row, int index) const {
    auto* text = row->GetComponent<Engine::Text>();
    if (text == nullptr)
        return;
    // An index outside the list gives an empty line, so a reused row is blanked and returns to the
    // body colour.
    const bool known = index >= 0 && index < static_cast<int>(lines_.size());
    const std::string_view line = known ? std::string_view(lines_[index]) : std::string_view();
    text->SetText(RowText(line));
    if (auto* tag = row->GetComponent<TextColorTag>())
        tag->SetColorTag(IsErrorLine(line) ? "LogErrorText" : "BodyText");
}

}  // namespace Tessera
