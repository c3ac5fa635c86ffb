#include <gtest/gtest.h>

#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/Singleton.h"

using namespace Engine;

namespace {

struct Manager : Singleton<Manager> {
    // The counter belongs to the component, so a freshly made instance reads 1 again.
    int created = 0;
    void OnCreated() override { ++created; }
};

struct Counter {
    int value = 0;
};
// getInstance() hands out the Counter, not a Tally.
struct Tally : SingleObject<Counter> {};

TEST(SingletonTest, CreatesAControllerObjectWhenNoneExists) {
    Harness h;
    Manager* m = Manager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Owner()->Name(), "Controller");
    EXPECT_EQ(Manager::Instance(), m);
    EXPECT_EQ(m->created, 1);
}

TEST(SingletonTest, TheFirstAttachedComponentRegistersItselfAndLaterOnesAreRejected) {
    Harness h;
    SceneObject* first = h.GetScene().CreateObject("First");
    SceneObject* second = h.GetScene().CreateObject("Second");
    Manager* a = first->AddComponent<Manager>();
    Manager* b = second->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), a);
    EXPECT_EQ(b->created, 0) << "a rejected duplicate gets no hooks";
    // A raw pointer could not be tested after the step, as the object is gone by then; the Ref
    // reads as false instead.
    Ref<SceneObject> secondRef = second;
    h.Step();
    EXPECT_FALSE(secondRef) << "the duplicate destroys its own object";
    EXPECT_EQ(Manager::Instance(), a);
}

TEST(SingletonTest, FindsAnUnregisteredComponentInTheScene) {
    Harness h;
    Manager* m = h.GetScene().CreateObject("Managers")->AddComponent<Manager>();
    ClassState::ResetAll();  // forget the registration, keep the scene
    EXPECT_EQ(Manager::InstanceIfExists(), nullptr);
    EXPECT_EQ(Manager::Instance(), m);
    EXPECT_EQ(h.GetScene().RootCount(), 1u) << "no Controller object was made";
}

// Once a builder has built every single instance, one that Instance() must create is missing
// from the scene: still created, and said in a debug build (a release build stays quiet).
TEST(SingletonTest, ACreationAfterTheBuilderIsDoneIsWarnedInADebugBuild) {
    Harness h;
    LogCapture log;
    Manager* piecemeal = Manager::Instance();
    EXPECT_FALSE(log.Contains("Singleton", LogLevel::Warning)) << "no builder has finished";
    piecemeal->Owner()->Destroy();
    h.Step();
    h.GetScene().SetSingletonsBuilt(true);
    Manager* m = Manager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Owner()->Name(), "Controller");
    EXPECT_EQ(Manager::Instance(), m);
#ifdef NDEBUG
    EXPECT_FALSE(log.Contains("Singleton", LogLevel::Warning));
#else
    EXPECT_TRUE(log.Contains("Singleton: the scene has no (anonymous namespace)::Manager;",
                             LogLevel::Warning));
#endif
}

TEST(SingletonTest, DestroyingTheInstanceUnregistersIt) {
    Harness h;
    Manager* m = Manager::Instance();
    m->Owner()->Destroy();
    h.Step();
    EXPECT_EQ(Manager::InstanceIfExists(), nullptr);
    Manager* again = Manager::Instance();
    EXPECT_NE(again, nullptr);
    // A count of 1 marks a new component; comparing addresses would prove little, since freed
    // memory can be reused.
    EXPECT_EQ(again->created, 1);
}

TEST(SingletonTest, EachHarnessStartsClean) {
    {
        Harness h;
        Manager::Instance();
        Tally::getInstance()->value = 5;
    }
    // The inner harness is gone before this one starts, and values left there must not carry over.
    Harness h;
    EXPECT_EQ(Manager::InstanceIfExists(), nullptr);
    EXPECT_EQ(Tally::getInstance()->value, 0);
}

TEST(SingletonTest, PlainSingleObjectIsMadeOnFirstUse) {
    Harness h;
    Counter* c = Tally::getInstance();
    c->value = 3;
    EXPECT_EQ(Tally::getInstance(), c);
    EXPECT_EQ(Tally::getInstance()->value, 3);
}

}  // namespace

namespace {

struct Board : Singleton<Board> {};
// A variant of a manager that is a manager of its own, beside the main one.
struct PracticeBoard : Singleton<PracticeBoard, Board> {};

TEST(SingletonTest, AVariantWithItsOwnSlotLivesBesideTheMainInstance) {
    Harness h;
    // The variant is attached first: if it took the Board slot, the main one would be rejected as
    // a duplicate and destroyed in the step.
    PracticeBoard* practice = h.GetScene().CreateObject("Practice")->AddComponent<PracticeBoard>();
    Board* main = h.GetScene().CreateObject("Main")->AddComponent<Board>();
    h.Step();
    EXPECT_EQ(PracticeBoard::Instance(), practice);
    EXPECT_EQ(Board::Instance(), main) << "the variant neither took nor blocked the main slot";
    EXPECT_FALSE(practice->Owner()->IsDestroyPending());
    EXPECT_FALSE(main->Owner()->IsDestroyPending());

    ClassState::ResetAll();  // forget both registrations; the search tells them apart
    EXPECT_EQ(Board::Instance(), main);
    EXPECT_EQ(PracticeBoard::Instance(), practice);
    EXPECT_EQ(h.GetScene().RootCount(), 2u);
}

TEST(SingletonTest, TheMainSearchDoesNotTakeAVariantForTheMainInstance) {
    Harness h;
    PracticeBoard* practice = h.GetScene().CreateObject("Practice")->AddComponent<PracticeBoard>();
    // PracticeBoard is also a Board by type, so the search must pass it over and a new object must
    // be made.
    Board* made = Board::Instance();
    EXPECT_NE(static_cast<Board*>(practice), made);
    EXPECT_EQ(made->Owner()->Name(), "Controller");
}

}  // namespace
