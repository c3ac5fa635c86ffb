/*
 * Builds the log overlay's objects and connects them to its LogOverlay component. The panel
 * carries a title, two filter tabs, a hide button and a recycling list, and a separate small
 * button brings the panel back. The list asks for its rows through a callback into
 * LogOverlay::Fill, and the buttons call SetFilter and SetFolded. Everything the component refers
 * to has to be in place before the closing SetFilter call.
 */
#include "app/LogOverlayLayout.h"

#include "app/LayoutKit.h"
#include "app/LogOverlay.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"
#include "platform/Templates.h"
#include "platform/UIRect.h"
#include "support/GridAndLoop.h"
#include "support/LoggerHelper.h"
#include "theme/TextColorTag.h"
#include "ui/CanvasSafeAreaHandler.h"
#include "ui/ListRow.h"

namespace Tessera {

namespace {

constexpr Engine::Vector2 kPanelSize{1040, 840};
// The list is centred 55 below the panel's middle, so it spans 285 to -395 inside the panel's 420
// to -420 and stays clear of the header buttons, which end at 306.
constexpr Engine::Vector2 kListSize{1000, 680};

// The text and its colour tag sit on the row object itself, because Fill looks for both there;
// without the Text a row would never be filled.
Engine::SceneObject* BuildRow(Engine::SceneObject* parent) {
    Engine::SceneObject* row =
        LayoutKit::Rect(parent, "LogRow", {0, 0}, {kListSize.x - 20, LogOverlayLayout::kRowHeight});
    auto* text = row->AddComponent<Engine::Text>();
    text->SetFontSize(30);
    text->SetMinFontSize(24);
    text->SetAlignment(Engine::HorizontalAlign::Left, Engine::VerticalAlign::Middle);
    row->AddComponent<TextColorTag>("BodyText");
    return row;
}

// A filter tab: a button with a strip along its bottom that marks the chosen one.
Engine::SceneObject* Tab(Engine::SceneObject* parent, const std::string& name,
                         const std::string& textTag, Engine::Vector2 position,
                         std::function<void()> onClick) {
    Engine::Button* b = LayoutKit::ActionButton(parent, name, textTag, position, {230, 96},
                                                std::move(onClick), "ButtonSecondary");
    LayoutKit::ButtonLabel(b)->SetFontSize(40);
    // 206 is the tab's 230 less 12 at each side, and the strip's lower edge at -46 stays just
    // inside the button's at -48.
    return LayoutKit::Panel(b->Owner(), "Selected", {0, -42}, {206, 8}, "ButtonPrimary");
}

}  // namespace

Engine::SceneObject* LogOverlayLayout::Build(Engine::SceneObject* canvas) {
    // Registered before the list is spawned, since the list asks for its rows by this name.
    Engine::Templates::Register("LogRow", BuildRow);
    Engine::Scene& scene = canvas->GetScene();
    Engine::SceneObject* root = scene.CreateObject("LogOverlay", canvas);
    root->AddComponent<Engine::UIRect>()->Stretch();
    root->AddComponent<CanvasSafeAreaHandler>(Engine::Vector2{0, 0}, Engine::Vector2{0, -90});
    auto* overlay = root->AddComponent<LogOverlay>();
    Engine::Ref<LogOverlay> self = overlay;

    // Hung from the top of the screen, where the game keeps its counters: the board and the
    // tray stay free to play while the log is read.
    Engine::SceneObject* panel = LayoutKit::Panel(root, "Panel", {0, -20}, kPanelSize, "PanelBG");
    auto* rect = panel->Rect();
    // Anchors and pivot at the top centre make the -20 a distance from the top edge of the root,
    // unlike the kit's usual positions from the centre.
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    overlay->panel = panel;
    // 420 - 66 = 354, the shared centre line of the title and the header buttons.
    const float header = kPanelSize.y / 2 - 66;
    LayoutKit::Label(panel, "Title", "txtLogTitle", {-400, header}, {200, 90}, 48);
    // "All" must be added before "Errors", as SetFilter matches markers to filter values by
    // position.
    overlay->filterMarkers.emplace_back(Tab(panel, "All", "txtLogAll", {-165, header}, [self] {
        if (LogOverlay* o = self.Get())
            o->SetFilter(LogOverlay::Filter::All);
    }));
    overlay->filterMarkers.emplace_back(Tab(panel, "Errors", "txtLogErrors", {80, header}, [self] {
        if (LogOverlay* o = self.Get())
            o->SetFilter(LogOverlay::Filter::Errors);
    }));
    Engine::Button* hide =
        LayoutKit::ActionButton(panel, "Hide", "txtLogHide", {365, header}, {250, 96}, [self] {
            if (LogOverlay* o = self.Get())
                o->SetFolded(true);
        });
    LayoutKit::ButtonLabel(hide)->SetFontSize(40);

    Engine::SceneObject* lines = LayoutKit::Rect(panel, "Lines", {0, -55}, kListSize);
    auto* view = lines->AddComponent<Engine::ScrollView>();
    // Rows are 20 narrower than the window, so there is nothing to reach sideways.
    view->SetHorizontal(false);
    Engine::SceneObject* items = scene.CreateObject("Items", lines);
    items->AddComponent<Engine::UIRect>();
    view->SetContent(items);
    // As many rows as the window shows, spawned once; the list starts empty.
    overlay->list =
        SpawnRecyclingList("LogRow", items, static_cast<int>(Support::LoggerHelper::kMaxShownLines),
                           kRowHeight, 0, [self](Engine::SceneObject* row, int index) {
                               if (LogOverlay* o = self.Get())
                                   o->Fill(row, index);
                           });

    // A child of the panel and not of the scrolled items, so it stays in place and can be switched
    // without touching the rows.
    overlay->emptyLabel =
        LayoutKit::Label(panel, "Empty", "txtLogEmpty", {0, -55}, {900, 120}, 44, "BodyText")
            ->Owner();

    // Placed on the root because the panel is inactive while folded, and a button inside it would
    // vanish too.
    Engine::Button* show =
        LayoutKit::ActionButton(root, "ShowLog", "txtLogTitle", {0, -20}, {200, 90}, [self] {
            if (LogOverlay* o = self.Get())
                o->SetFolded(false);
        });
    LayoutKit::ButtonLabel(show)->SetFontSize(40);
    auto* showRect = show->Owner()->Rect();
    showRect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    showRect->SetPivot({0.5f, 1.0f});
    overlay->showButton = show->Owner();

    // Both start inactive to agree with the component's shown_ being false; its next Show then
    // turns on the right one if the mirror is on.
    panel->SetActive(false);
    show->Owner()->SetActive(false);
    // All is already the default filter, but this call also switches off the "Errors" marker and
    // sets the empty label for the first time.
    overlay->SetFilter(LogOverlay::Filter::All);
    return root;
}

}  // namespace Tessera
