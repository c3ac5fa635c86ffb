/*
 * Tests a scrolling list that shows many data entries through a small fixed set of recycled
 * widgets. A fixture builds the scene, the scroll view and the list, and its fill callback notes
 * which data index each widget was last given. The tests set the entry count, lay out or select,
 * move the scroll position, then compare the recorded indices with where the widgets stand. Cells
 * work out as 100 by 100 units, so 100 entries at three a line make 34 lines, 3400 units long, of
 * which 2800 lie beyond a 600-unit window.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Harness.h"
#include "platform/ScrollView.h"
#include "platform/UIRect.h"
#include "support/GridAndLoop.h"

using namespace Support;
using Engine::SceneObject;
using Engine::Vector2;

namespace {

// A scroll view of the given window size whose content carries the list and `widgets` items;
// every fill is recorded, so a test sees which entry each widget shows.
struct ListFixture {
    Engine::Harness harness;
    Engine::ScrollView* scroll = nullptr;
    SceneObject* content = nullptr;
    GridAndLoop* list = nullptr;
    std::map<const SceneObject*, int> shows;  // widget -> data index of its last fill
    int fills = 0;

    // With `vertical` set, the lines are columns and the list scrolls sideways; otherwise they are
    // rows and it scrolls down.
    ListFixture(Vector2 window, int widgets, int perLine, bool vertical = false) {
        Engine::Scene& s = harness.GetScene();
        SceneObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        SceneObject* view = s.CreateObject("View", canvas);
        view->AddComponent<Engine::UIRect>()->SetSize(window);
        scroll = view->AddComponent<Engine::ScrollView>();
        content = s.CreateObject("Content", view);
        content->AddComponent<Engine::UIRect>();
        scroll->SetContent(content);
        for (int i = 0; i < widgets; ++i)
            s.CreateObject("Item" + std::to_string(i), content)->AddComponent<Engine::UIRect>();
        list = content->AddComponent<GridAndLoop>();
        list->ConstraintCount = perLine;
        list->SetArrangeType(vertical);
        // The callback holds the fixture's address, so the fixture must stay in place for as long
        // as the list can fill widgets.
        list->onInitializeItem = [this](SceneObject* item, int, int index) {
            shows[item] = index;
            ++fills;
        };
    }
    SceneObject* Item(int i) const { return content->Child(static_cast<std::size_t>(i)); }
    Vector2 Pos(int i) const { return Item(i)->Rect()->AnchoredPosition(); }
    // The data indices the shown widgets display.
    std::set<int> Shown() const {
        std::set<int> out;
        for (std::size_t i = 0; i < content->ChildCount(); ++i) {
            const SceneObject* w = content->Child(i);
            if (w->ActiveSelf()) {
                // at() throws for a shown widget that was never filled, which fails the test
                // instead of passing over it.
                EXPECT_EQ(shows.at(w), list->Index2RealIndex(static_cast<int>(i)))
                    << "widget " << i << " shows the entry at its place";
                out.insert(shows.at(w));
            }
        }
        return out;
    }
};

TEST(GridAndLoop, LaysOutAGridForTheDataWithASmallSetOfWidgets) {
    ListFixture f({300, 600}, 7, 3);
    f.list->SetDataNum(100);
    f.list->RePosition();
    EXPECT_EQ(f.content->Rect()->Size(), (Vector2{300, 3400}));
    EXPECT_EQ(f.list->reuse_item_count(), 7);
    EXPECT_EQ(f.Pos(6), (Vector2{50, -250})) << "first place of the widgets' third line";
    EXPECT_EQ(f.Pos(4), (Vector2{150, -150}));
    EXPECT_EQ(f.Shown(), (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(GridAndLoop, FewerEntriesThanWidgetsHidesTheSurplus) {
    ListFixture f({300, 600}, 7, 3);
    f.list->SetDataNum(4);
    f.list->RePosition();
    EXPECT_EQ(f.list->reuse_item_count(), 4);
    EXPECT_EQ(f.Shown(), (std::set<int>{0, 1, 2, 3}));
    for (int i = 4; i < 7; ++i)
        EXPECT_FALSE(f.Item(i)->ActiveSelf()) << i;
    f.scroll->SetVerticalNormalizedPosition(0.0f);  // nothing to scroll: all stay
    EXPECT_EQ(f.Shown(), (std::set<int>{0, 1, 2, 3}));
}

TEST(GridAndLoop, SelectingAnEntryComputesTheTargetAndCentringShiftsIt) {
    struct Case {
        int data;
        bool centre;
        float ease;
    };
    for (const Case& c : {Case{100, false, 1600.0f / 2800.0f}, Case{100, true, 1350.0f / 2800.0f},
                          Case{6, false, 0.0f}}) {  // shorter than the view: clamps to 0
        ListFixture f({300, 600}, 24, 3);
        f.list->ScrollToCenterOnSelected = c.centre;
        f.list->SetDataNum(c.data);
        f.list->SetSelectIndex(c.data == 100 ? 50 : 5);
        EXPECT_NEAR(f.list->easeValue(), c.ease, 1e-4) << c.data << " " << c.centre;
        if (c.data == 100) {
            // The scroll view counts from 1 at the top to 0 at the bottom, the reverse of the
            // list's progress value.
            EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 1.0f - c.ease, 1e-4);
            EXPECT_TRUE(f.Shown().contains(50)) << "the chosen entry is on a shown widget";
        }
    }
}

TEST(GridAndLoop, ScrollingRecyclesWidgetsAndRecordsTheNormalisedPosition) {
    ListFixture f({300, 600}, 24, 3);  // 8 lines of widgets for a 6-line window
    f.list->SetDataNum(100);
    f.list->RePosition();
    const std::set<int> first = f.Shown();
    EXPECT_TRUE(first.contains(0));
    // Small steps, as a drag would make them: the widgets wrap one line at a time.
    for (float y = 1.0f; y >= 0.7f; y -= 0.01f) {
        // Each step moves 28 units, less than one 100-unit line, so no step outruns the two spare
        // lines of widgets.
        f.scroll->SetVerticalNormalizedPosition(y);
        EXPECT_NEAR(f.list->easeValue(), 1.0f - y, 1e-4) << "progress follows the scroll event";
    }
    const std::set<int> later = f.Shown();
    const int top = static_cast<int>(0.3f * 2800.0f / 100.0f) * 3;  // first entry of the top line
    EXPECT_TRUE(later.contains(top)) << top;
    EXPECT_TRUE(later.contains(top + 17)) << "six lines of three below it";
    EXPECT_FALSE(later.contains(0));
    EXPECT_LE(static_cast<int>(f.content->ChildCount()), 24) << "no widget was made";
}

TEST(GridAndLoop, AJumpFarDownTheListLaysEverythingOutAfresh) {
    ListFixture f({300, 600}, 24, 3);
    f.list->SetDataNum(100);
    f.list->RePosition();
    // Fills from the first layout are cleared so that the count below covers the jump alone.
    f.fills = 0;
    f.list->SetScrollRectPos(1.0f);  // the bottom in one step
    const std::set<int> shown = f.Shown();
    EXPECT_TRUE(shown.contains(99));
    EXPECT_FALSE(shown.contains(0));
    EXPECT_GE(f.fills, static_cast<int>(shown.size())) << "every shown widget was refilled";
    // Whichever line comes first, it must begin at a multiple of three, or the columns would be
    // shifted.
    EXPECT_EQ(*shown.begin() % 3, 0);

    // A fling that moves the content further than the widgets reach, back near the top.
    f.fills = 0;
    f.scroll->SetVerticalNormalizedPosition(0.9f);
    const std::set<int> flung = f.Shown();
    const int top = static_cast<int>(0.1f * 2800.0f / 100.0f) * 3;
    EXPECT_TRUE(flung.contains(top)) << top;
    EXPECT_FALSE(flung.contains(99));
    EXPECT_GE(f.fills, static_cast<int>(flung.size()));
}

TEST(GridAndLoop, TheAnimatedScrollReachesTheTargetOverFrames) {
    ListFixture f({300, 600}, 24, 3);
    f.list->EasyAnimation = true;
    f.list->EasySpeed = 2.0f;
    f.list->SetDataNum(100);
    f.list->RePosition();
    f.list->SetSelectIndex(60);
    EXPECT_TRUE(f.list->IsAnimating());
    EXPECT_FLOAT_EQ(f.scroll->VerticalNormalizedPosition(), 1.0f) << "not jumped there";
    f.harness.Advance(3.0);
    EXPECT_FALSE(f.list->IsAnimating());
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 1.0f - 2000.0f / 2800.0f, 0.006);
    EXPECT_TRUE(f.Shown().contains(60));
}

TEST(GridAndLoop, AColumnArrangedListScrollsSideways) {
    ListFixture f({600, 300}, 24, 3, true);
    f.list->SetDataNum(100);
    f.list->RePosition();
    EXPECT_EQ(f.content->Rect()->Size(), (Vector2{3400, 300}));
    EXPECT_FALSE(f.scroll->Vertical());
    EXPECT_EQ(f.Pos(1), (Vector2{50, -150})) << "columns fill top to bottom";
    for (float x = 0.0f; x <= 0.5f; x += 0.01f)
        f.scroll->SetHorizontalNormalizedPosition(x);
    const std::set<int> shown = f.Shown();
    // Column 14 starts at entry 42, and 43 is its second. A loop that ends at 0.49 instead of 0.50
    // still has that column in view.
    const int left = static_cast<int>(0.5f * 2800.0f / 100.0f) * 3;
    EXPECT_TRUE(shown.contains(left + 1)) << left;
    EXPECT_FALSE(shown.contains(0));
}

}  // namespace
