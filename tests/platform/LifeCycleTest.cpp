#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Harness.h"

using namespace Engine;

namespace {

// Points at the running fixture's lines. Null means that nobody listens.
std::vector<std::string>* journal = nullptr;

// Writes every hook it receives into the journal as "tag:Hook".
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}

protected:
    void OnCreated() override { Note("Created"); }
    void OnEnabled() override { Note("Enabled"); }
    void OnFirstUpdate() override { Note("FirstUpdate"); }
    void OnUpdate(float) override { Note("Update"); }
    void OnDisabled() override { Note("Disabled"); }
    void OnDestroyed() override { Note("Destroyed"); }
    void OnAppPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnAppQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) {
        // Hooks may still arrive after the fixture's destructor has cleared the pointer, because
        // the harness is destroyed after that.
        if (journal != nullptr)
            journal->push_back(tag_ + ":" + hook);
    }
    std::string tag_;
};

class LifeCycle : public ::testing::Test {
protected:
    LifeCycle() { journal = &lines; }
    // The body runs before the members are destroyed, so hooks sent while the harness goes down
    // are not written.
    ~LifeCycle() override { journal = nullptr; }

    // The exchange empties the vector in place, so the journal pointer stays good.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    // Member order matters: the lines are built before the harness and destroyed after it, and the
    // scene reference needs the harness to exist first.
    std::vector<std::string> lines;
    Harness h;
    Scene& scene = h.GetScene();
};

using Lines = std::vector<std::string>;

TEST_F(LifeCycle, AttachEnableStartUpdateInOrder) {
    SceneObject* parent = scene.CreateObject("Parent");
    SceneObject* child = scene.CreateObject("Child", parent);
    parent->AddComponent<Recorder>("a");
    child->AddComponent<Recorder>("b");
    // Attached after b but higher in the tree. Attach order is a, b, c while tree order would be
    // a, c, b, so the frames below can tell which one is followed.
    parent->AddComponent<Recorder>("c");
    EXPECT_EQ(Take(), (Lines{"a:Created", "a:Enabled", "b:Created", "b:Enabled", "c:Created",
                             "c:Enabled"}));

    // All first updates of a frame come before its first update, instead of the two running in
    // pairs per component.
    h.Step();
    EXPECT_EQ(Take(), (Lines{"a:FirstUpdate", "b:FirstUpdate", "c:FirstUpdate", "a:Update",
                             "b:Update", "c:Update"}));
    h.Step();
    EXPECT_EQ(Take(), (Lines{"a:Update", "b:Update", "c:Update"}));
}

TEST_F(LifeCycle, HidingAParentReachesTheSubtreeParentFirst) {
    SceneObject* parent = scene.CreateObject("Parent");
    SceneObject* child = scene.CreateObject("Child", parent);
    SceneObject* grandChild = scene.CreateObject("GrandChild", child);
    parent->AddComponent<Recorder>("p");
    child->AddComponent<Recorder>("c");
    grandChild->AddComponent<Recorder>("g");
    h.Step();
    Take();

    // The hooks run inside SetActive itself; no frame is needed for them to reach the journal.
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"p:Disabled", "c:Disabled", "g:Disabled"}));
    EXPECT_FALSE(grandChild->ActiveInHierarchy());
    // Hiding an ancestor leaves an object's own flag alone, and that flag decides what comes back
    // later.
    EXPECT_TRUE(grandChild->ActiveSelf());
    h.Step();
    EXPECT_TRUE(Take().empty()) << "hidden components get no updates";

    // A child hidden on its own stays hidden when the parent comes back.
    child->SetActive(false);
    parent->SetActive(true);
    // The grandchild's own flag is still on, but it stays hidden through the child, so only p is
    // enabled.
    EXPECT_EQ(Take(), (Lines{"p:Enabled"}));
    child->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"c:Enabled", "g:Enabled"}));
}

TEST_F(LifeCycle, ComponentOnAHiddenObjectStartsWhenShown) {
    SceneObject* obj = scene.CreateObject("Obj");
    obj->SetActive(false);
    obj->AddComponent<Recorder>("r");
    // Creation is reported even on a hidden object; only enabling waits.
    EXPECT_EQ(Take(), (Lines{"r:Created"}));
    h.Step(3);
    EXPECT_TRUE(Take().empty());
    obj->SetActive(true);
    h.Step();
    EXPECT_EQ(Take(), (Lines{"r:Enabled", "r:FirstUpdate", "r:Update"}));
    // Off and on again between two frames: both hooks are sent, but the first update is not
    // repeated.
    obj->SetActive(false);
    obj->SetActive(true);
    h.Step();
    EXPECT_EQ(Take(), (Lines{"r:Disabled", "r:Enabled", "r:Update"})) << "first update only once";
}

// A component without an update of its own, as most are.
class Quiet : public Component {};

// Shows an object from inside its own update.
class Shower : public Component {
public:
    SceneObject* target = nullptr;

protected:
    void OnUpdate(float) override {
        if (target != nullptr)
            target->SetActive(true);
    }
};

// The frame skips components that have no update and hidden ones, and still updates the rest
// in attach order: through destroys that close the gaps, hiding and showing, and a show from
// inside an update (a later component updates in that same frame, an earlier one from the next).
// Enough quiet ones lie between them that the three sit far apart in the update list.
TEST_F(LifeCycle, UpdatesKeepAttachOrderWhateverIsSkipped) {
    std::vector<SceneObject*> quiet;
    auto addQuiet = [&] {
        for (int i = 0; i < 70; ++i) {
            quiet.push_back(scene.CreateObject("Quiet"));
            quiet.back()->AddComponent<Quiet>();
        }
    };
    SceneObject* early = scene.CreateObject("Early");
    early->AddComponent<Recorder>("a");
    addQuiet();
    auto* shower = scene.CreateObject("Shower")->AddComponent<Shower>();
    addQuiet();
    SceneObject* late = scene.CreateObject("Late");
    late->AddComponent<Recorder>("c");
    h.Step(2);
    Take();

    for (SceneObject* q : quiet)
        q->Destroy();
    h.Step();
    EXPECT_EQ(Take(), (Lines{"a:Update", "c:Update"}));

    late->SetActive(false);
    early->SetActive(false);
    Take();
    h.Step();
    EXPECT_TRUE(Take().empty());
    shower->target = late;
    h.Step();
    EXPECT_EQ(Take(), (Lines{"c:Enabled", "c:Update"}));
    shower->target = early;
    h.Step();
    EXPECT_EQ(Take(), (Lines{"a:Enabled", "c:Update"}));
    h.Step();
    EXPECT_EQ(Take(), (Lines{"a:Update", "c:Update"}));
}

// A recorder that can rest, and one that wakes it from its own update.
class Sleeper : public Recorder {
public:
    using Recorder::Recorder;
    void Rest(bool resting) { SetResting(resting); }
};
class Waker : public Component {
public:
    Sleeper* target = nullptr;

protected:
    void OnUpdate(float) override {
        if (target != nullptr)
            target->Rest(false);
    }
};

// A resting component misses frames but keeps its place: woken by an earlier component's
// update, it updates in that same frame, between its neighbours.
TEST_F(LifeCycle, ARestingComponentSkipsFramesAndKeepsItsPlace) {
    auto* waker = scene.CreateObject("Waker")->AddComponent<Waker>();
    scene.CreateObject("A")->AddComponent<Recorder>("a");
    auto* sleeper = scene.CreateObject("B")->AddComponent<Sleeper>("b");
    scene.CreateObject("C")->AddComponent<Recorder>("c");
    h.Step();
    Take();
    sleeper->Rest(true);
    h.Step(2);
    EXPECT_EQ(Take(), (Lines{"a:Update", "c:Update", "a:Update", "c:Update"}));
    waker->target = sleeper;
    h.Step();
    EXPECT_EQ(Take(), (Lines{"a:Update", "b:Update", "c:Update"}));
    // Hidden and shown again, it still rests only when it says so.
    waker->target = nullptr;
    sleeper->Owner()->SetActive(false);
    sleeper->Owner()->SetActive(true);
    Take();
    h.Step();
    EXPECT_EQ(Take(), (Lines{"a:Update", "b:Update", "c:Update"}));
}

TEST_F(LifeCycle, DisabledComponentGetsNoUpdates) {
    auto* r = scene.CreateObject("Obj")->AddComponent<Recorder>("r");
    h.Step();
    Take();
    r->SetEnabled(false);
    // An update in this frame would stand between r:Disabled and r:Enabled.
    h.Step();
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Lines{"r:Disabled", "r:Enabled"}));
}

TEST_F(LifeCycle, ReparentingUnderAHiddenParentDisables) {
    SceneObject* hidden = scene.CreateObject("Hidden");
    hidden->SetActive(false);
    SceneObject* obj = scene.CreateObject("Obj");
    obj->AddComponent<Recorder>("r");
    Take();
    // The object's own flag stays on. Only its place under a hidden parent disables the component,
    // so moving it back to the root enables it again.
    obj->SetParent(hidden);
    EXPECT_EQ(Take(), (Lines{"r:Disabled"}));
    obj->SetParent(nullptr);
    EXPECT_EQ(Take(), (Lines{"r:Enabled"}));
}

TEST_F(LifeCycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    SceneObject* parent = scene.CreateObject("Parent");
    SceneObject* child = scene.CreateObject("Child", parent);
    auto* pr = parent->AddComponent<Recorder>("p");
    child->AddComponent<Recorder>("c");
    h.Step();
    Take();

    // A Ref turns false once its object is gone, which a raw pointer cannot show.
    Ref<SceneObject> parentRef = parent;
    Ref<SceneObject> childRef = child;
    Ref<Recorder> componentRef = pr;
    parent->Destroy();
    EXPECT_TRUE(parentRef) << "still there until the end of the frame";
    EXPECT_TRUE(Take().empty());

    h.Step();
    // Objects marked for destruction still get this frame's updates. Then the whole subtree is
    // disabled, parent first, before the first Destroyed hook runs.
    EXPECT_EQ(Take(), (Lines{"p:Update", "c:Update", "p:Disabled", "c:Disabled", "p:Destroyed",
                             "c:Destroyed"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(scene.RootCount(), 0u);
}

TEST_F(LifeCycle, DestroyingAComponentKeepsItsObject) {
    SceneObject* obj = scene.CreateObject("Obj");
    auto* a = obj->AddComponent<Recorder>("a");
    obj->AddComponent<Recorder>("b");
    Take();
    // Destroyed before its first frame, the component still gets its first update and one update
    // before it goes.
    a->Destroy();
    h.Step();
    EXPECT_EQ(Take(), (Lines{"a:FirstUpdate", "b:FirstUpdate", "a:Update", "b:Update", "a:Disabled",
                             "a:Destroyed"}));
    EXPECT_EQ(obj->Components().size(), 1u);
    h.Step();
    EXPECT_EQ(Take(), (Lines{"b:Update"}));
}

TEST_F(LifeCycle, AppPauseAndQuitReachActiveComponents) {
    scene.CreateObject("A")->AddComponent<Recorder>("a");
    SceneObject* hidden = scene.CreateObject("B");
    hidden->AddComponent<Recorder>("b");
    hidden->SetActive(false);
    Take();
    // No frame is stepped in this test: the three calls send their hooks directly.
    scene.SendAppPause(true);
    scene.SendAppPause(false);
    scene.SendAppQuit();
    EXPECT_EQ(Take(), (Lines{"a:Pause", "a:Resume", "a:Quit"}));
}

TEST_F(LifeCycle, SceneTeardownDisablesAndDestroysEverything) {
    // A second scene is needed because the journal is already cut off when the harness tears down
    // its own.
    auto scene2 = std::make_unique<Scene>();
    scene2->CreateObject("A")->AddComponent<Recorder>("a");
    Take();
    scene2.reset();
    EXPECT_EQ(Take(), (Lines{"a:Disabled", "a:Destroyed"}));
    EXPECT_EQ(Scene::Current(), &scene);
}

TEST_F(LifeCycle, FindByNameAndPath) {
    SceneObject* canvas = scene.CreateObject("Canvas");
    SceneObject* home = scene.CreateObject("Home", canvas);
    SceneObject* play = scene.CreateObject("Play", home);
    SceneObject* other = scene.CreateObject("Other", canvas);
    // A second object of the same name in a later branch, so that searches by name have a choice
    // to make.
    scene.CreateObject("Play", other);

    EXPECT_EQ(scene.FindByPath("Canvas/Home/Play"), play);
    // A path searched from an object starts with its child's name, while one searched from the
    // scene starts with a root's name.
    EXPECT_EQ(canvas->FindByPath("Home/Play"), play);
    EXPECT_EQ(scene.FindByPath("Canvas/Nope"), nullptr);
    EXPECT_EQ(scene.Find("Play"), play) << "depth first in sibling order";
    EXPECT_EQ(play->Path(), "Canvas/Home/Play");

    home->SetActive(false);
    // Only Home is hidden, yet the Play below it is skipped too: the search goes by the state in
    // the hierarchy, not by the object's own flag.
    EXPECT_EQ(scene.Find("Play"), other->Child(0)) << "hidden objects are skipped by default";
    EXPECT_EQ(scene.Find("Play", true), play);
    EXPECT_EQ(scene.FindByPath("Canvas/Home/Play"), play) << "paths reach hidden objects";
}

TEST_F(LifeCycle, SiblingOrder) {
    SceneObject* parent = scene.CreateObject("P");
    SceneObject* a = scene.CreateObject("A", parent);
    SceneObject* b = scene.CreateObject("B", parent);
    SceneObject* c = scene.CreateObject("C", parent);
    // The order goes from A, B, C to B, C, A here, then to C, B, A, and last to C, A, B.
    a->SetAsLastSibling();
    EXPECT_EQ(parent->Child(0), b);
    EXPECT_EQ(parent->Child(2), a);
    EXPECT_EQ(a->SiblingIndex(), 2);
    c->SetAsFirstSibling();
    EXPECT_EQ(parent->Child(0), c);
    // An index past the end is taken as the last place: 99 becomes 2 among three children.
    b->SetSiblingIndex(99);
    EXPECT_EQ(parent->Child(2), b);
}

TEST_F(LifeCycle, ComponentsByType) {
    struct Tag : Component {};
    struct Other : Component {};
    SceneObject* root = scene.CreateObject("Root");
    SceneObject* child = scene.CreateObject("Child", root);
    SceneObject* hidden = scene.CreateObject("Hidden", root);
    hidden->SetActive(false);
    auto* t1 = child->AddComponent<Tag>();
    auto* t2 = hidden->AddComponent<Tag>();
    // Created after t2 but on an earlier sibling, so a search of the tree gives t1, t3, t2 and not
    // the order of creation.
    auto* t3 = child->AddComponent<Tag>();
    root->AddComponent<Other>();

    // Only the object itself is searched here, and the root holds no Tag of its own.
    EXPECT_EQ(root->GetComponent<Tag>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Tag>(), t1);
    EXPECT_EQ(child->GetComponents<Tag>(), (std::vector<Tag*>{t1, t3}));
    EXPECT_EQ(root->GetComponentsInChildren<Tag>(), (std::vector<Tag*>{t1, t3}));
    EXPECT_EQ(root->GetComponentsInChildren<Tag>(true), (std::vector<Tag*>{t1, t3, t2}));
    EXPECT_EQ(scene.FindComponent<Other>(), root->GetComponent<Other>());
}

}  // namespace
