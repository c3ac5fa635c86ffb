#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Harness.h"
#include "platform/HitArea.h"
#include "platform/UIRect.h"

using namespace Engine;

namespace {

// A 3 x 3 board of 100-unit cells with 10-unit gaps, centred on (1000, 0) and scaled by 2:
// cell centres at 1000 + (-220, 0, 220) on each axis.
struct Board {
    Harness harness;
    SceneObject* root = nullptr;
    std::vector<HitArea*> cells;

    Board() {
        root = harness.GetScene().CreateObject("Board");
        root->AddComponent<UIRect>()->SetSize({330, 330});
        root->GetTransform().SetPosition({1000, 0, 0});
        root->GetTransform().SetLocalScale({2, 2, 1});
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                SceneObject* cell =
                    harness.GetScene().CreateObject("Cell" + std::to_string(r * 3 + c), root);
                cell->AddComponent<UIRect>()->SetSize({100, 100});
                cell->GetTransform().SetLocalPosition({(c - 1) * 110.0f, (1 - r) * 110.0f, 0});
                cells.push_back(cell->AddComponent<HitArea>());
            }
        }
    }
    std::string At(Vector2 world) const {
        HitArea* a = HitAreas::FirstAt(world);
        return a ? a->Owner()->Name() : "-";
    }
};

}  // namespace

TEST(HitAreas, FirstAtFindsTheCellUnderAWorldPoint) {
    Board b;
    struct Case {
        Vector2 point;
        const char* cell;
    };
    const Case cases[] = {
        {{1000, 0}, "Cell4"},  {{780, 220}, "Cell0"},  {{1220, -220}, "Cell8"},
        {{1099, 99}, "Cell4"}, {{1100, 100}, "Cell4"},  // edges belong to the cell
        {{1105, 0}, "-"},      {{1000, -115}, "-"},     // gaps between cells
        {{1330, 0}, "-"},      {{0, 0}, "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(b.At(c.point), c.cell) << c.point.x << "," << c.point.y;
}

TEST(HitAreas, DisabledHiddenAndDestroyedAreasAreNotHit) {
    Board b;
    b.cells[4]->SetEnabled(false);
    EXPECT_EQ(b.At({1000, 0}), "-");
    b.cells[4]->SetEnabled(true);
    EXPECT_EQ(b.At({1000, 0}), "Cell4");
    b.cells[4]->Owner()->SetActive(false);
    EXPECT_EQ(b.At({1000, 0}), "-");
    b.root->SetActive(false);
    EXPECT_EQ(b.At({780, 220}), "-");
    b.root->SetActive(true);
    EXPECT_EQ(b.At({780, 220}), "Cell0");

    b.cells[0]->Owner()->Destroy();
    b.harness.Step();
    EXPECT_EQ(b.At({780, 220}), "-");
    EXPECT_EQ(HitAreas::Count(), 8u);
}

TEST(HitAreas, OwnSizeRotationAndMovesAreSeen) {
    Board b;
    // An own size replaces the rectangle (half-extent 30 local = 60 world).
    b.cells[4]->SetSize({60, 60});
    EXPECT_EQ(b.At({1059, 0}), "Cell4");
    EXPECT_EQ(b.At({1070, 0}), "-");
    b.cells[4]->UseRect();
    EXPECT_EQ(b.At({1070, 0}), "Cell4");

    // Moving the board is seen at once, within the frame as in the next.
    b.harness.Step();
    b.root->GetTransform().SetPosition({0, 0, 0});
    b.harness.Step();
    EXPECT_EQ(b.At({0, 0}), "Cell4");
    b.root->GetTransform().SetPosition({500, 0, 0});
    EXPECT_EQ(b.At({500, 0}), "Cell4");

    // A quarter turn of the board moves the corner cells round.
    b.root->GetTransform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(b.At({500 - 220, -220}), "Cell0");
}

// The cached rectangles are brought up to date only when something changed; after each kind of
// change, with no frame in between, every point must find what a scan of every area finds.
TEST(HitAreas, AfterEachChangeAQueryFindsWhatAFullScanFinds) {
    struct Case {
        const char* name;
        std::function<void(Board&)> change;
    };
    const Case cases[] = {
        {"move the board",
         [](Board& b) {
             b.root->GetTransform().SetPosition({900, 40, 0});
         }},
        {"turn the board",
         [](Board& b) {
             b.root->GetTransform().SetLocalEulerAngles({0, 0, 30});
         }},
        {"scale the board",
         [](Board& b) {
             b.root->GetTransform().SetLocalScale({1, 3, 1});
         }},
        {"move a cell",
         [](Board& b) {
             b.cells[4]->Owner()->GetTransform().SetLocalPosition({40, 40, 0});
         }},
        {"resize a cell's rectangle",
         [](Board& b) {
             b.cells[4]->Owner()->Rect()->SetSizeDelta({160, 20});
         }},
        {"resize the area",
         [](Board& b) {
             b.cells[4]->SetSize({10, 300});
         }},
        {"move a cell under another object",
         [](Board& b) {
             SceneObject* other = b.harness.GetScene().CreateObject("Other");
             other->GetTransform().SetPosition({1000, 200, 0});
             b.cells[0]->Owner()->SetParent(other);
         }},
        {"disable and hide",
         [](Board& b) {
             b.cells[4]->SetEnabled(false);
             b.cells[5]->Owner()->SetActive(false);
         }},
        {"add an area over the others",
         [](Board& b) {
             SceneObject* o = b.harness.GetScene().CreateObject("Over", b.root);
             o->AddComponent<UIRect>()->SetSize({300, 40});
             b.cells.push_back(o->AddComponent<HitArea>());
         }},
    };
    for (const Case& k : cases) {
        Board b;
        // The cache is up to date before the change.
        EXPECT_EQ(b.At({1000, 0}), "Cell4") << k.name;
        k.change(b);
        int hits = 0;
        for (float x = 500; x <= 1500; x += 23) {
            for (float y = -500; y <= 500; y += 23) {
                std::string scan = "-";
                for (HitArea* a : b.cells) {
                    if (a->IsActiveAndEnabled() && a->WorldRect().Contains({x, y})) {
                        scan = a->Owner()->Name();
                        break;
                    }
                }
                hits += scan != "-" ? 1 : 0;
                ASSERT_EQ(b.At({x, y}), scan) << k.name << " at " << x << "," << y;
            }
        }
        EXPECT_GT(hits, 0) << k.name;
    }
}
