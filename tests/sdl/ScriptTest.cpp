/*
 * Checks the JSON script format and the runner that plays it. A script is parsed into a list of
 * steps, a step's point is resolved to screen pixels, and the runner, fed with game time, turns
 * the steps into pointer input, file requests or calls of registered actions. Tests that need real
 * frames install the runner's Update as the scene's input hook, so that stepping the harness moves
 * the script on; the others call Update with times of their own.
 */
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Pointer.h"
#include "platform/UIRect.h"
#include "platform/UiFixture.h"
#include "platform/sdl/Script.h"
#include "platform/sdl/ScriptActions.h"
#include "platform/sdl/ScriptPoints.h"
#include "platform/sdl/ScriptRunner.h"

using Engine::Script;
using Engine::ScriptRunner;
using Engine::ScriptStep;
using Json = nlohmann::ordered_json;

namespace {

// EXPECT_TRUE does not end the test, so a refused script is reported here with its error and the
// caller goes on with an empty list.
std::vector<ScriptStep> Parse(const char* text) {
    std::string error;
    auto steps = Script::Parse(Json::parse(text), error);
    EXPECT_TRUE(steps) << error;
    return steps ? *steps : std::vector<ScriptStep>{};
}

// Records what the pointer does to one box.
struct Recorder : Engine::Component, Engine::PointerHandler {
    std::vector<std::string> events;
    void OnPointerDown(const Engine::PointerEvent&) override { events.push_back("down"); }
    void OnBeginDrag(const Engine::PointerEvent&) override { events.push_back("begin"); }
    void OnDrag(const Engine::PointerEvent&) override {
        // Drags in a row are kept as one entry, so the expected list does not depend on how many
        // frames a drag takes.
        if (events.empty() || events.back() != "drag")
            events.push_back("drag");
    }
    void OnEndDrag(const Engine::PointerEvent&) override { events.push_back("end"); }
    void OnPointerUp(const Engine::PointerEvent&) override { events.push_back("up"); }
};

}  // namespace

TEST(Script, ReadsEveryKindOfStep) {
    const auto steps = Parse(R"([
        {"wait": 0.5}, {"press": [10, 20]}, {"move": {"object": "Canvas/A"}}, {"release": [1, 2]},
        {"drag": {"from": [0, 0], "to": [5, 5], "seconds": 0.2}}, {"tap": [3, 4]},
        {"key": "back"}, {"screenshot": "a.png"}, {"dump": "d.json"}, {"quit": true}])");
    using K = ScriptStep::Kind;
    // In the order of the script above. The size is asserted first because the checks below index
    // both lists.
    const K kinds[] = {K::Wait, K::Press, K::Move,       K::Release, K::Drag,
                       K::Tap,  K::Key,   K::Screenshot, K::Dump,    K::Quit};
    ASSERT_EQ(steps.size(), std::size(kinds));
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i].kind, kinds[i]) << i;
    EXPECT_FLOAT_EQ(steps[0].seconds, 0.5f);
    EXPECT_EQ(steps[1].point.pixels, (Engine::Vector2{10, 20}));
    // The member name inside the point's object becomes its kind; a plain [x, y] fills pixels
    // instead.
    EXPECT_EQ(steps[2].point.kind, "object");
    EXPECT_EQ(steps[4].to.pixels, (Engine::Vector2{5, 5}));
    EXPECT_FLOAT_EQ(steps[4].seconds, 0.2f);
    EXPECT_EQ(steps[7].text, "a.png");
}

TEST(Script, RefusesBadStepsNamingTheStep) {
    struct Case {
        const char* script;
        const char* message;
    };
    // Messages are matched as fragments. Steps count from 0, so the bad second step of the "jump"
    // case is step 1, and the message quotes it as compact JSON.
    const Case cases[] = {
        {R"({"wait": 1})", "a JSON array"},
        {R"([{"wait": 1}, {"jump": 2}])", "step 1 ({\"jump\":2}): unknown step \"jump\""},
        {R"([{"wait": -1}])", "step 0"},
        {R"([{"wait": 1, "tap": [1, 2]}])", "exactly one member"},
        {R"([{"tap": [1]}])", "[x, y]"},
        {R"([{"tap": {"cell": [1, 2]}}])", "unknown kind of point \"cell\""},
        {R"([{"drag": {"from": [0, 0]}}])", "a drag is"},
        {R"([{"drag": {"from": [0, 0], "to": [1, 1], "speed": 2}}])", "no member \"speed\""},
        {R"([{"key": "enter"}])", "the only key is \"back\""},
        {R"([{"screenshot": ""}])", "file name"},
        {R"([{"quit": false}])", "quit wants true"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so that a message left from the case before cannot satisfy
        // the search.
        std::string error;
        EXPECT_FALSE(Script::Parse(Json::parse(c.script), error)) << c.script;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(Script, GameRegisteredPointKindsResolve) {
    UiFixture ui;
    // The function receives the value under the kind's name, here [2, 3], and returns pixels: 2 *
    // 10 and 3 * 10 give {20, 30}. It must be registered before Parse, which refuses kinds it does
    // not know.
    Engine::ScriptPoints::Register("cell", [](const Json& arg, std::string&) {
        return std::optional<Engine::Vector2>(
            Engine::Vector2{arg[0].get<float>() * 10, arg[1].get<float>() * 10});
    });
    const auto steps = Parse(R"([{"press": {"cell": [2, 3]}}])");
    std::string error;
    EXPECT_EQ(Engine::ScriptPoints::Resolve(steps[0].point, error), (Engine::Vector2{20, 30}));
}

TEST(ScriptRunner, TapOnAnObjectClicksItsButton) {
    UiFixture ui;
    Engine::SceneObject* play = ui.Box("Play", nullptr, {100, -200}, {200, 100});
    int clicks = 0;
    play->AddComponent<Engine::Button>()->OnClick().Attach([&] { ++clicks; });
    ScriptRunner runner(Parse(R"([{"tap": {"object": "Canvas/Play"}}])"));
    // The hook holds the runner by reference, so no frame may be stepped once the runner is gone.
    ui.harness.GetScene().SetInputHook([&] { runner.Update(ui.harness.GetScene().Time()); });
    ui.harness.Step();
    // A tap spans two frames: the press comes in the first and the release in the second, and the
    // button counts its click on the release.
    EXPECT_EQ(clicks, 0) << "the release comes in the next frame";
    EXPECT_TRUE(Engine::PointerInput::IsPressed());
    ui.harness.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(runner.Finished());
}

TEST(ScriptRunner, WaitsInGameTimeAndStopsAtFileSteps) {
    UiFixture ui;
    ScriptRunner runner(
        Parse(R"([{"wait": 0.5}, {"screenshot": "a.png"}, {"dump": "d.json"}, {"quit": true}])"));
    int frames = 0;
    ui.harness.GetScene().SetInputHook([&] { runner.Update(ui.harness.GetScene().Time()); });
    // The break skips the increment, so frames is the index of the step that brought the
    // screenshot: 30 means the 31st step. Without a request the loop ends at 100 and the check
    // below fails.
    for (; frames < 100; ++frames) {
        ui.harness.Step();
        if (!runner.TakeRequests().screenshots.empty())
            break;
    }
    // The wait starts in frame 1 and ends 30 frames of 1/60 s later.
    EXPECT_EQ(frames, 30);
    // A file step ends the runner's turn for that frame, so the dump arrives one frame after the
    // screenshot and the quit one frame after the dump.
    ui.harness.Step();
    EXPECT_EQ(runner.TakeRequests().dumps, std::vector<std::string>{"d.json"});
    ui.harness.Step();
    EXPECT_TRUE(runner.TakeRequests().quit);
    EXPECT_TRUE(runner.Finished());
}

TEST(ScriptRunner, DragMovesEachFrameAndReleasesAtTheEnd) {
    UiFixture ui;
    Engine::SceneObject* box = ui.Box("Piece", nullptr, {0, 0}, {400, 400});
    auto* rec = box->AddComponent<Recorder>();
    const Engine::Vector2 from = UiFixture::Screen({0, 0});
    const Engine::Vector2 to = UiFixture::Screen({150, 0});
    // Built in code because the positions are computed. A brace list whose elements are all pairs
    // starting with a string becomes a JSON object, any other an array, so {from.x, from.y} turns
    // into an [x, y] point.
    Json script = Json::array(
        {{{"drag", {{"from", {from.x, from.y}}, {"to", {to.x, to.y}}, {"seconds", 0.1}}}}});
    std::string error;
    ScriptRunner runner(*Script::Parse(script, error));
    ui.harness.GetScene().SetInputHook([&] { runner.Update(ui.harness.GetScene().Time()); });
    // At 1/60 s a frame, 0.1 s is 6 frames, so after 3 the drag is still under way; 9 in all leave
    // room for the release.
    ui.harness.Step(3);
    EXPECT_TRUE(Engine::PointerInput::IsDragging());
    ui.harness.Step(6);
    EXPECT_TRUE(runner.Finished());
    EXPECT_FALSE(Engine::PointerInput::IsPressed());
    // The handler hears of the release before the end of the drag, so "up" precedes "end".
    EXPECT_EQ(rec->events, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
}

TEST(ScriptRunner, MissingObjectStopsWithTheStepNamed) {
    UiFixture ui;
    // Parsing accepts the path, as the object is looked up only when the step runs. The zero wait
    // is over at once, so a single Update already reaches step 1 and fails there.
    ScriptRunner runner(Parse(R"([{"wait": 0}, {"tap": {"object": "Canvas/Nothing"}}])"));
    EXPECT_FALSE(runner.Update(0.0));
    EXPECT_NE(runner.Error().find("step 1"), std::string::npos) << runner.Error();
    EXPECT_NE(runner.Error().find("no object at \"Canvas/Nothing\""), std::string::npos);
}

TEST(ScriptRunner, GameActionsRunInTurnAndTheirFailureNamesTheStep) {
    UiFixture ui;
    std::vector<int> seen;
    // An action gets the value under its name and reports failure by filling error and returning
    // false. It has to be registered before Parse, which refuses unknown names, as "shake" shows
    // below.
    Engine::ScriptActions::Register("drop", [&](const Json& arg, std::string& error) {
        if (!arg.is_number_integer()) {
            error = "wants a number";
            return false;
        }
        seen.push_back(arg.get<int>());
        return true;
    });
    std::string error;
    EXPECT_FALSE(Script::Parse(Json::parse(R"([{"shake": 1}])"), error));
    EXPECT_NE(error.find("unknown step \"shake\""), std::string::npos) << error;

    ScriptRunner runner(Parse(R"([{"drop": 4}, {"wait": 0.1}, {"drop": 5}, {"drop": "x"}])"));
    EXPECT_TRUE(runner.Update(0.0));
    EXPECT_EQ(seen, std::vector<int>{4});
    // The wait began at 0.0 and is over by 0.2, so this one call runs both remaining drops: 5 is
    // recorded, then "x" is refused as step 3.
    EXPECT_FALSE(runner.Update(0.2));
    EXPECT_EQ(seen, (std::vector<int>{4, 5}));
    EXPECT_NE(runner.Error().find("step 3"), std::string::npos) << runner.Error();
    EXPECT_NE(runner.Error().find("wants a number"), std::string::npos);
}
