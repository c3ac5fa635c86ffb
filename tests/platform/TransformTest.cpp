#include <gtest/gtest.h>

#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/UIRect.h"

using namespace Engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

class Transforms : public ::testing::Test {
protected:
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

    ExpectNear(child->GetTransform().Position(), {100, 70, 0});
    EXPECT_NEAR(child->GetTransform().EulerAngles().z, 90.0f, 1e-4f);
    ExpectNear(child->GetTransform().LossyScale(), {2, 2, 1});

    child->GetTransform().SetPosition({80, 50, 0});
    ExpectNear(child->GetTransform().LocalPosition(), {0, 10, 0});
    ExpectNear(parent->GetTransform().InverseTransformPoint({100, 70, 0}), {10, 0, 0});
}

TEST_F(Transforms, AnglesAreReportedInZeroTo360) {
    SceneObject* parent = scene.CreateObject("Parent");
    SceneObject* child = scene.CreateObject("Child", parent);
    parent->GetTransform().SetLocalEulerAngles({0, 0, 270});
    child->GetTransform().SetLocalEulerAngles({0, 0, -450});
    EXPECT_NEAR(child->GetTransform().LocalEulerAngles().z, 270.0f, 1e-4f);
    EXPECT_NEAR(child->GetTransform().EulerAngles().z, 180.0f, 1e-4f);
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

    child->SetParent(b, true);
    ExpectNear(child->GetTransform().Position(), {15, 5, 0});
    ExpectNear(child->GetTransform().LossyScale(), {1, 1, 1});
    EXPECT_EQ(b->Child(0), child);

    child->SetParent(a, false);
    ExpectNear(child->GetTransform().LocalPosition(), {7.5f, -2.5f, 0});
}

TEST_F(Transforms, MovingAnObjectUnderItsOwnChildIsRefused) {
    SceneObject* a = scene.CreateObject("A");
    SceneObject* b = scene.CreateObject("B", a);
    LogCapture log;
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_TRUE(log.Contains("own descendant", LogLevel::Error));
}

class Rects : public ::testing::Test {
protected:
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
    child->GetTransform().SetLocalPosition({-500, -900, 5});
    EXPECT_EQ(childRect->AnchoredPosition(), (Vector2{40, 60}));
    EXPECT_EQ(childRect->AnchoredPosition3D(), (Vector3{40, 60, 5}));
    childRect->SetSize({300, 40});
    EXPECT_EQ(childRect->Size(), (Vector2{300, 40}));
}

}  // namespace
