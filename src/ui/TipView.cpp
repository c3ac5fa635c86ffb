/*
 * Places the tip bubble, sets its text and, in the timed form, schedules its own hiding.
 */
#include "ui/TipView.h"

#include "shell/UIExtentions.h"

namespace Tessera {

void TipView::ShowTipAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor,
                                const std::string& tipText) {
    // Without this, the hide timer of an earlier tip would cut the new one short.
    CancelInvoke(kHideTip);
    if (tipContent) {
        tipContent->SetAnchors(anchor, anchor);
        // Pivot and both anchors share one value, so tipPosition is the offset between matching
        // points of bubble and parent.
        tipContent->SetPivot(anchor);
        tipContent->SetAnchoredPosition(tipPosition);
    }
    if (txtTip)
        txtTip->SetText(tipText);
}

void TipView::ShowTipAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor,
                                const std::string& tipText, float duration) {
    // Must come before Invoke, because this overload cancels any pending kHideTip.
    ShowTipAtPosition(tipPosition, anchor, tipText);
    Invoke(kHideTip, duration, [this] { HideTip(); });
}

void TipView::HideTip() {
    UIExtentions::Deactivate(Owner());
}

}  // namespace Tessera
