/*
 * Builds small scenes and checks the JSON made from them: the frame number, the screen stack, the
 * shown texts keyed by object path, and members registered by name with a function that supplies
 * the value.
 */
#include "platform/sdl/StateDump.h"

#include <gtest/gtest.h>

#include "platform/Harness.h"
#include "platform/Text.h"
#include "platform/Text3D.h"

using namespace Engine;

TEST(StateDump, ListsShownTextsByPathAndRegisteredMembers) {
    Harness h;
    Scene& s = h.GetScene();
    SceneObject* canvas = s.CreateObject("Canvas");
    s.CreateObject("Title", canvas)->AddComponent<Text>()->SetText("Hello");
    s.CreateObject("Row", canvas)->AddComponent<Text>()->SetText("one");
    // Shares its path with the row before, so its key gets the suffix "#2" instead of overwriting
    // the first.
    s.CreateObject("Row", canvas)->AddComponent<Text>()->SetText("two");
    SceneObject* hidden = s.CreateObject("Hidden", canvas);
    hidden->AddComponent<Text>()->SetText("secret");
    hidden->SetActive(false);
    s.CreateObject("Switched", canvas)->AddComponent<Text>()->SetEnabled(false);
    s.CreateObject("Bomb")->AddComponent<Text3D>()->SetText("3");
    StateDump::Register("screenStack", [] { return nlohmann::ordered_json{"Home", "Game"}; });
    StateDump::Register("score", [] { return 10; });
    // Registering a name again replaces the earlier function, so the dump holds 20.
    StateDump::Register("score", [] { return 20; });
    h.Step();

    const auto dump = StateDump::Build(s);
    EXPECT_EQ(dump["frame"], 1);
    EXPECT_EQ(dump["screenStack"], (nlohmann::ordered_json{"Home", "Game"}));
    // ordered_json compares members in sequence, so the order of the texts is checked too. The
    // inactive object's text must be absent.
    EXPECT_EQ(dump["texts"], nlohmann::ordered_json::parse(
                                 R"({"Canvas/Title": "Hello", "Canvas/Row": "one",
                                     "Canvas/Row#2": "two", "Bomb": "3"})"));
    EXPECT_EQ(dump["score"], 20);
}

TEST(StateDump, ScreenStackIsEmptyUntilTheGameRegistersIt) {
    Harness h;
    const auto dump = StateDump::Build(h.GetScene());
    // The member exists even when nothing supplies it, so a reader of the dump finds an empty
    // array, not a missing key.
    EXPECT_EQ(dump["screenStack"], nlohmann::ordered_json::array());
    EXPECT_TRUE(dump["texts"].is_object());
}
