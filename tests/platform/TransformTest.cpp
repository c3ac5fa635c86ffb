/*
 * Checks how positions, angles, scales and UI rectangles combine down a tree of scene objects. The
 * first tests set local values and compare the world values with sums done by hand, then go the
 * other way from world to local. The rectangle tests do the same for anchors, pivots and offsets.
 * The last part fills the cached world values of a tree, changes something, and compares each
 * object with a copy that is rebuilt from local values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/UIRect.h"

using namespace Engine;

namespace {

// Rotations go through floating point, so the components are compared with a small tolerance and
// not exactly.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

class Transforms : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so the harness has to stand before
    // the scene reference taken from it.
    Harness h;
    Scene& scene = h.GetScene();
};

TEST_F(Transforms, WorldPositionThroughRotatedAndScaledParents) {
    SceneObject* parent = scene.CreateObject("Parent");
    SceneObject* child = scene.CreateObject("Child", parent);
    parent->GetTransform().SetLocalPosition({100, 50, 0});
    parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    child->GetTransform().SetLocalPosition({10, 0, 0});

    // Scale, then turn, then move: (10, 0) doubles to (20, 0), a quarter turn makes it (0, 20),
    // and the parent's (100, 50) brings it to (100, 70).
    ExpectNear(child->GetTransform().Position(), {100, 70, 0});
    EXPECT_NEAR(child->GetTransform().EulerAngles().z, 90.0f, 1e-4f);
    ExpectNear(child->GetTransform().LossyScale(), {2, 2, 1});

    // The same steps undone: (80, 50) less (100, 50) is (-20, 0), turned back by 90 degrees it is
    // (0, 20), and halved it is (0, 10).
    child->GetTransform().SetPosition({80, 50, 0});
    ExpectNear(child->GetTransform().LocalPosition(), {0, 10, 0});
    ExpectNear(parent->GetTransform().InverseTransformPoint({100, 70, 0}), {10, 0, 0});
}

TEST_F(Transforms, AnglesAreReportedInZeroTo360) {
    SceneObject* parent = scene.CreateObject("Parent");
    SceneObject* child = scene.CreateObject("Child", parent);
    parent->GetTransform().SetLocalEulerAngles({0, 0, 270});
    // -450 plus two full turns is 270. With the parent's 270 that makes 540, reported as 180 in
    // the world.
    child->GetTransform().SetLocalEulerAngles({0, 0, -450});
    EXPECT_NEAR(child->GetTransform().LocalEulerAngles().z, 270.0f, 1e-4f);
    EXPECT_NEAR(child->GetTransform().EulerAngles().z, 180.0f, 1e-4f);
    // A world angle of 0 under a parent at 270 needs a local angle of -270, which is reported as
    // 90.
    child->GetTransform().SetEulerAngles({0, 0, 0});
    EXPECT_NEAR(child->GetTransform().LocalEulerAngles().z, 90.0f, 1e-4f);
}

TEST_F(Transforms, ReparentKeepingTheWorldPosition) {
    SceneObject* a = scene.CreateObject("A");
    SceneObject* b = scene.CreateObject("B");
    SceneObject* child = scene.CreateObject("Child", a);
    a->GetTransform().SetLocalPosition({10, 0, 0});
    b->GetTransform().SetLocalPosition({0, 10, 0});
    b->GetTransform().SetLocalScale({2, 2, 2});
    child->GetTransform().SetLocalPosition({5, 5, 0});

    // The child stands at (15, 5) in the world. Under b that is (15, -5) from the origin, halved
    // by b's scale to (7.5, -2.5), and its local scale must become 0.5 to keep the world scale at
    // 1.
    child->SetParent(b, true);
    ExpectNear(child->GetTransform().Position(), {15, 5, 0});
    ExpectNear(child->GetTransform().LossyScale(), {1, 1, 1});
    EXPECT_EQ(b->Child(0), child);

    // Without keeping the world position, the local values worked out under b are carried over
    // unchanged.
    child->SetParent(a, false);
    ExpectNear(child->GetTransform().LocalPosition(), {7.5f, -2.5f, 0});
}

TEST_F(Transforms, MovingAnObjectUnderItsOwnChildIsRefused) {
    SceneObject* a = scene.CreateObject("A");
    SceneObject* b = scene.CreateObject("B", a);
    LogCapture log;
    // Accepting this would close a loop between a and b, and a walk up the parents would never
    // end.
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_TRUE(log.Contains("own descendant", LogLevel::Error));
}

class Rects : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so both objects exist when they get
    // their rectangles.
    Rects() {
        rootRect = root->AddComponent<UIRect>();
        rootRect->SetSizeDelta({1080, 1920});
        childRect = child->AddComponent<UIRect>();
    }
    Harness h;
    Scene& scene = h.GetScene();
    SceneObject* root = scene.CreateObject("Canvas");
    SceneObject* child = scene.CreateObject("Panel", root);
    UIRect* rootRect;
    UIRect* childRect;
};

TEST_F(Rects, AnchoredToACornerWithAPivot) {
    childRect->SetAnchors({1, 1}, {1, 1});
    // With the pivot at the top right, the position names that corner of the panel: (540 - 20, 960
    // - 30). The world rectangle starts at the opposite corner, (520 - 200, 930 - 100).
    childRect->SetPivot({1, 1});
    childRect->SetSizeDelta({200, 100});
    childRect->SetAnchoredPosition({-20, -30});
    // The canvas is centred on its pivot: its top right corner is (540, 960).
    ExpectNear(child->GetTransform().LocalPosition(), {520, 930, 0});
    const Rect world = childRect->WorldRect();
    EXPECT_NEAR(world.x, 320, 1e-3f);
    EXPECT_NEAR(world.y, 830, 1e-3f);
    EXPECT_NEAR(world.width, 200, 1e-3f);
    EXPECT_NEAR(world.height, 100, 1e-3f);
}

TEST_F(Rects, StretchedWithOffsets) {
    childRect->Stretch();
    EXPECT_EQ(childRect->Size(), (Vector2{1080, 1920}));
    // The offsets are measured from the parent's lower left and upper right corners, so the width
    // is 1080 - 10 - 30 = 1040 and the height 1920 - 20 - 40 = 1860. The uneven margins also shift
    // the centre by (10 - 30) / 2 and (20 - 40) / 2, that is by -10 each way.
    childRect->SetOffsetMin({10, 20});
    childRect->SetOffsetMax({-30, -40});
    EXPECT_EQ(childRect->Size(), (Vector2{1040, 1860}));
    EXPECT_EQ(childRect->OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(childRect->OffsetMax(), (Vector2{-30, -40}));
    ExpectNear(child->GetTransform().LocalPosition(), {-10, -10, 0});

    rootRect->SetSizeDelta({540, 960});  // the child follows its parent's size
    EXPECT_EQ(childRect->Size(), (Vector2{500, 900}));
}

TEST_F(Rects, SettingTheLocalPositionMovesTheAnchoredPosition) {
    childRect->SetAnchors({0, 0}, {0, 0});
    // The anchor is the canvas's lower left corner at (-540, -960), so the anchored position is
    // (-500 + 540, -900 + 960). The z value passes through unchanged.
    child->GetTransform().SetLocalPosition({-500, -900, 5});
    EXPECT_EQ(childRect->AnchoredPosition(), (Vector2{40, 60}));
    EXPECT_EQ(childRect->AnchoredPosition3D(), (Vector3{40, 60, 5}));
    childRect->SetSize({300, 40});
    EXPECT_EQ(childRect->Size(), (Vector2{300, 40}));
}

}  // namespace

// World values are cached per object. After any change, every cached value must equal what a
// fresh copy of the tree, built straight in the end state, works out.
struct Tree {
    // The tree mixes plain transforms and rectangles at different depths, with turns and scales
    // above them, so a change near the top has to reach values of both kinds.
    Tree() {
        g->GetTransform().SetLocalPosition({100, -40, 0});
        g->GetTransform().SetLocalEulerAngles({0, 0, 30});
        g->GetTransform().SetLocalScale({2, 2, 1});
        auto* pr = p->AddComponent<UIRect>();
        pr->SetSizeDelta({200, 100});
        pr->SetAnchoredPosition({15, 5});
        auto* cr = c->AddComponent<UIRect>();
        cr->SetAnchors({1, 1}, {1, 1});  // at the parent's top right: follows its size
        cr->SetSizeDelta({20, 10});
        cr->SetAnchoredPosition({-4, -2});
        d->GetTransform().SetLocalPosition({3, 7, 1});
        d->GetTransform().SetLocalEulerAngles({0, 0, 45});
        // A second root with its own turn and uneven scale, so that moving a subtree under it
        // changes what the subtree inherits.
        r->GetTransform().SetLocalPosition({-300, 200, 0});
        r->GetTransform().SetLocalEulerAngles({0, 0, 270});
        r->GetTransform().SetLocalScale({0.5f, 1.5f, 1});
    }

    // A copy of the object and its subtree under `parent`, from the local values alone.
    SceneObject* Copy(const SceneObject& from, SceneObject* parent) {
        SceneObject* to = scene.CreateObject(from.Name() + "'", parent);
        Transform& t = to->GetTransform();
        // The local position of a rectangle depends on its anchors and its parent's size. Copying
        // the rectangle's own settings makes the copy work that position out again, where copying
        // the result could carry a stale value along.
        if (const UIRect* rect = from.Rect()) {
            auto* copy = to->AddComponent<UIRect>();
            copy->SetAnchors(rect->AnchorMin(), rect->AnchorMax());
            copy->SetPivot(rect->Pivot());
            copy->SetSizeDelta(rect->SizeDelta());
            copy->SetAnchoredPosition3D(rect->AnchoredPosition3D());
        } else {
            t.SetLocalPosition(from.GetTransform().LocalPosition());
        }
        t.SetLocalEulerAngles(from.GetTransform().LocalEulerAngles());
        t.SetLocalScale(from.GetTransform().LocalScale());
        // Children come after the object's own values, so a parent has its final size before they
        // are placed. Keeping their order lets the copy be compared with the source index by
        // index.
        for (std::size_t i = 0; i < from.ChildCount(); ++i)
            Copy(*from.Child(i), to);
        return to;
    }

    struct WorldValues {
        Vector3 position, angles, scale, point, back;
        // Equality is exact, with no tolerance: a cached value must match the fresh one in every
        // component.
        bool operator==(const WorldValues&) const = default;
    };
    static WorldValues Read(const SceneObject& o) {
        const Transform& t = o.GetTransform();
        // The two fixed points send the whole chain of position, turn and scale through the check
        // in both directions.
        return {t.Position(), t.EulerAngles(), t.LossyScale(), t.TransformPoint({5, -3, 2}),
                t.InverseTransformPoint({50, 60, 0})};
    }
    static void ReadAll(const SceneObject& o, std::vector<WorldValues>& out) {
        // The object comes first and its children after it, the same order in which Copy builds
        // them.
        out.push_back(Read(o));
        for (std::size_t i = 0; i < o.ChildCount(); ++i)
            Tree::ReadAll(*o.Child(i), out);
    }

    // The harness comes first because the scene and the objects below are made from it while the
    // members are initialised. G holds P, P holds C and C holds D, while R stands alone.
    Harness h;
    Scene& scene = h.GetScene();
    SceneObject* g = scene.CreateObject("G");
    SceneObject* p = scene.CreateObject("P", g);
    SceneObject* c = scene.CreateObject("C", p);
    SceneObject* d = scene.CreateObject("D", c);
    SceneObject* r = scene.CreateObject("R");
};

TEST(CachedWorld, EveryChangeIsSeenBelowIt) {
    struct Case {
        const char* name;
        std::function<void(Tree&)> change;
    };
    const Case cases[] = {
        {"move the grandparent",
         [](auto& f) {
             f.g->GetTransform().SetLocalPosition({7, 8, 9});
         }},
        {"scale the grandparent",
         [](auto& f) {
             f.g->GetTransform().SetLocalScale({3, 0.5f, 2});
         }},
        {"turn the parent",
         [](auto& f) {
             f.p->GetTransform().SetLocalEulerAngles({0, 0, 90});
         }},
        {"place in the world",
         [](auto& f) {
             // Setting a world value reads the parent's world values to find the local one, so a
             // stale parent would put these two in the wrong place.
             f.c->GetTransform().SetPosition({10, 10, 0});
             f.d->GetTransform().SetEulerAngles({0, 0, 180});
         }},
        {"resize the parent's rectangle",
         [](auto& f) {
             f.p->Rect()->SetSizeDelta({400, 30});
         }},
        {"re-anchor the child",
         [](auto& f) {
             f.c->Rect()->SetAnchors({0, 0}, {0, 0});
         }},
        {"move the child's pivot and z",
         [](auto& f) {
             f.c->Rect()->SetPivot({0, 1});
             f.c->Rect()->SetAnchoredPosition3D({1, 2, 3});
         }},
        {"reparent", [](auto& f) { f.c->SetParent(f.r); }},
        {"reparent keeping the world position", [](auto& f) { f.c->SetParent(f.r, true); }},
        {"move a subtree under another root", [](auto& f) { f.p->SetParent(f.r); }},
        {"detach", [](auto& f) { f.c->SetParent(nullptr); }},
        {"several changes before a read",
         [](auto& f) {
             // D changes before its ancestors and nothing is read in between, so values already
             // out of date must still come out right after the later changes.
             f.d->GetTransform().SetLocalPosition({-1, -1, 0});
             f.g->GetTransform().SetLocalEulerAngles({0, 0, 300});
             f.p->Rect()->SetSizeDelta({50, 60});
             f.g->GetTransform().SetLocalScale({1, 1, 1});
         }},
    };
    for (const Case& k : cases) {
        // Each case gets a new tree, so no change adds to an earlier one.
        Tree f;
        std::vector<Tree::WorldValues> warm;
        for (const SceneObject* root : {f.g, f.r})
            Tree::ReadAll(*root, warm);  // every cache filled before the change
        k.change(f);

        std::vector<Tree::WorldValues> cached;
        std::vector<Tree::WorldValues> fresh;
        // The walk follows the tree as it is after the change, so a moved subtree is read under
        // its new root. The original is read before its copy is made.
        for (SceneObject* root : {f.g, f.r}) {
            Tree::ReadAll(*root, cached);
            Tree::ReadAll(*f.Copy(*root, nullptr), fresh);
        }
        // Once detached, C is under neither root, and without this step C and D would not be
        // compared.
        if (f.c->Parent() == nullptr) {
            Tree::ReadAll(*f.c, cached);
            Tree::ReadAll(*f.Copy(*f.c, nullptr), fresh);
        }
        ASSERT_EQ(cached.size(), fresh.size()) << k.name;
        // The index counts the objects in walking order: with the structure unchanged, 0 is G, 1
        // P, 2 C, 3 D and 4 R.
        for (std::size_t i = 0; i < cached.size(); ++i)
            EXPECT_TRUE(cached[i] == fresh[i]) << k.name << ", object " << i;
        // Guards the test itself: a change without effect would let stale values pass as right.
        EXPECT_NE(warm, cached) << k.name << ": the change moved something";
    }
}
