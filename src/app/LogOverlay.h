#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace Support {
class GridAndLoop;
}

namespace Tessera {

/// The support engineer's window on the log mirror: while the mirror is on ("showLogOnUI
/// true" in the start-up configuration file), a panel over the top of every screen lists the
/// newest mirrored lines, all of them or only the errors, in a recycling scroll list. The list
/// follows new lines while it is scrolled to its end and stays put while the engineer reads
/// further up. "Hide" folds the panel to one small button. With the mirror off nothing shows.
class LogOverlay : public Engine::Component {
public:
    enum class Filter { All, Errors };

    /// Display width a row holds, counting a wide (CJK) character as two.
    static constexpr int kRowBudget = 116;
    /// A run without a break longer than this is cut, so that a row can wrap it.
    static constexpr int kLongestRun = 48;
    /// New lines are taken in at most this often: a busy log copies the whole mirror.
    static constexpr float kRefreshSeconds = 0.1f;

    Engine::Ref<Engine::SceneObject> panel;
    Engine::Ref<Engine::SceneObject> showButton;
    Engine::Ref<Support::GridAndLoop> list;
    /// Shown instead of the list while it has no lines.
    Engine::Ref<Engine::SceneObject> emptyLabel;
    /// The marks under the two filter tabs (All, Errors).
    std::vector<Engine::Ref<Engine::SceneObject>> filterMarkers;

    Filter CurrentFilter() const { return filter_; }
    void SetFilter(Filter filter);
    bool Folded() const { return folded_; }
    void SetFolded(bool folded);
    /// The lines the list holds now, oldest first.
    const std::vector<std::string>& Lines() const { return lines_; }

    /// A mirrored line as a row shows it: without its colour markup and date, line breaks as
    /// " | ", long runs broken and the whole cut to kRowBudget with "…".
    static std::string RowText(std::string_view line);
    static bool IsErrorLine(std::string_view line);
    /// Gives a row of the list the line at `index` (the list's fill callback).
    void Fill(Engine::SceneObject* row, int index) const;

protected:
    double UpdateDue() const override;
    void OnUpdate(float dt) override;

private:
    void Show();
    void Refresh(bool force);

    Filter filter_ = Filter::All;
    bool folded_ = false;
    bool shown_ = false;
    std::uint64_t seen_ = 0;
    float sinceRefresh_ = 0.0f;
    std::vector<std::string> lines_;
};

}  // namespace Tessera
