#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "platform/Record.h"

namespace {

enum class Mode { Classic = 0, Timed = 5 };

struct Inner {
    int size = 8;
    std::string name = "x";
    template <class V>
    void Visit(V& v) {
        v("size", size);
        v("name", name);
    }
    bool operator==(const Inner&) const = default;
};

struct Settings {
    bool enabled = true;
    int count = 3;
    std::int64_t big = 0;
    float speed = 1.5f;
    double ratio = 0.25;
    std::string title = "t";
    Mode mode = Mode::Classic;
    Engine::Vector2 at;
    Engine::Vector3 pos;
    Engine::Color tint;
    std::vector<int> list;
    std::vector<Inner> inners;
    Inner inner;
    std::vector<Mode> modes;
    std::uint64_t id = 0;
    std::array<int, 3> triple{};

    template <class V>
    void Visit(V& v) {
        v("enabled", enabled);
        v("count", count);
        v("big", big);
        v("speed", speed);
        v("ratio", ratio);
        v("title", title);
        v("mode", mode);
        v("at", at);
        v("pos", pos);
        v("tint", tint);
        v("list", list);
        v("inners", inners);
        v("inner", inner);
        v("a/b~c", modes);
        v("id", id);
        v("triple", triple);
    }
    bool operator==(const Settings&) const = default;
};

using Json = nlohmann::ordered_json;

}  // namespace

// Has to stand before any code that instantiates it for Mode, and outside the unnamed namespace
// because the template belongs to Engine.
template <>
struct Engine::EnumNames<Mode> {
    static constexpr std::pair<Mode, const char*> values[] = {{Mode::Classic, "Classic"},
                                                              {Mode::Timed, "Timed"}};
};

TEST(Record, WritesInVisitOrderAndReadsBackExactly) {
    Settings s;
    s.enabled = false;
    s.count = -7;
    s.big = 9'000'000'000'000LL;
    s.speed = 0.1f;
    s.ratio = 1.0 / 3.0;
    s.title = "Zw\xc3\xb6lf";
    s.mode = Mode::Timed;
    s.at = {1.25f, -2.0f};
    s.pos = {0.1f, 0.2f, 0.3f};
    s.tint = {0.2f, 0.4f, 0.6f, 0.8f};
    s.list = {1, 2, 3};
    s.inners = {{1, "a"}, {2, "b"}};
    s.inner = {9, "nine"};
    s.modes = {Mode::Timed, Mode::Classic};
    s.id = std::numeric_limits<std::uint64_t>::max();
    s.triple = {4, -5, 6};

    const Json j = Engine::WriteRecord(s);
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"enabled", "count", "big", "speed", "ratio", "title",
                                              "mode", "at", "pos", "tint", "list", "inners",
                                              "inner", "a/b~c", "id", "triple"}));
    EXPECT_EQ(j["mode"], "Timed");

    Settings back;
    Engine::ReadRecord(Json::parse(j.dump()), back, "mem.json");
    EXPECT_EQ(back, s);
}

TEST(Record, AbsentMembersKeepDefaultsAndOtherFormsAreRead) {
    Settings s;
    // 5 is the numeric value of Timed, read in place of its name. The colour pairs FF, 80, 00 and
    // 40 give 255, 128, 0 and 64 over 255, with alpha last.
    Engine::ReadRecord(Json::parse(R"({"count": 4, "mode": 5, "tint": "#FF800040",
                                       "inners": [{"name": "only"}], "inner": {}})"),
                       s, "f.json");
    EXPECT_EQ(s.count, 4);
    EXPECT_EQ(s.mode, Mode::Timed);
    EXPECT_EQ(s.tint, Engine::Color(1.0f, 128 / 255.0f, 0.0f, 64 / 255.0f));
    ASSERT_EQ(s.inners.size(), 1u);
    EXPECT_EQ(s.inners[0], (Inner{8, "only"}));
    // Untouched members keep their construction defaults.
    EXPECT_TRUE(s.enabled);
    EXPECT_EQ(s.speed, 1.5f);
    EXPECT_EQ(s.title, "t");
    EXPECT_EQ(s.inner, Inner{});

    // The second read goes over the same record: six digits set alpha to 1 instead of keeping the
    // earlier 64 / 255, and the integer 2 is accepted for a float.
    Engine::ReadRecord(Json::parse(R"({"tint": "#102030", "speed": 2})"), s, "f.json");
    EXPECT_EQ(s.tint, Engine::Color(16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1.0f));
    EXPECT_EQ(s.speed, 2.0f);
}

TEST(Record, FaultsNameTheFileAndThePointer) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"count": "3"})", "set.json: /count: expected an integer, found string"},
        {R"({"count": 2.5})", "set.json: /count: expected an integer, found number"},
        {R"({"count": 3000000000})", "set.json: /count: integer 3000000000 is out of range"},
        {R"({"speed": -1e39})", "set.json: /speed: number -1e+39 is out of range"},
        {R"({"enabled": 1})", "set.json: /enabled: expected true or false, found number"},
        {R"({"inners": [{}, {"size": null}]})",
         "set.json: /inners/1/size: expected an integer, found null"},
        {R"({"inner": {"size": 1, "colour": 2}})", "set.json: /inner/colour: unknown member"},
        {R"({"a/b~c": ["Timed", "Blitz"]})", "set.json: /a~1b~0c/1: \"Blitz\" is not a known name"},
        {R"({"mode": 3})", "set.json: /mode: 3 is not a known value"},
        {R"({"tint": "#12345"})", "set.json: /tint: colour \"#12345\" is not #RRGGBB or #RRGGBBAA"},
        {R"({"tint": "#12345G"})", "set.json: /tint: colour \"#12345G\" has a non-hex digit"},
        {R"({"tint": [1, 0, 2, 1]})", "set.json: /tint/2: colour channel must lie in 0..1"},
        {R"({"at": [1]})", "set.json: /at: expected [x, y], found array"},
        {R"({"list": {"0": 1}})", "set.json: /list: expected an array, found object"},
        {R"([1, 2])", "set.json: expected an object, found array"},
        {R"({"id": -1})", "set.json: /id: integer -1 is out of range"},
        {R"({"triple": [1, 2]})", "set.json: /triple: expected an array of 3, found array"},
    };
    for (const Case& c : cases) {
        Settings s;
        s.count = 77;
        try {
            Engine::ReadRecord(Json::parse(c.json), s, "set.json");
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const Engine::AssetError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.json;
            EXPECT_EQ(e.file, "set.json");
        }
        EXPECT_EQ(s.count, 77) << "a failed read must leave the record as it was: " << c.json;
    }
}

TEST(Record, UnknownMembersCanBeSkippedAndListed) {
    Settings s;
    std::vector<std::string> ignored;
    Engine::ReadRecordIgnoringUnknown(
        Json::parse(R"({"count": 4, "newer": 1, "inners": [{"size": 2, "shade": "red"}]})"), s,
        "set.json", ignored);
    EXPECT_EQ(s.count, 4);
    EXPECT_EQ(s.inners.at(0).size, 2);
    // The path inside inners comes ahead of /newer although newer stands first in the text.
    EXPECT_EQ(ignored, (std::vector<std::string>{"/inners/0/shade", "/newer"}));
    // Everything else is refused as before, and the record stays as it was.
    EXPECT_THROW(Engine::ReadRecordIgnoringUnknown(Json::parse(R"({"count": "4", "x": 1})"), s,
                                                   "set.json", ignored),
                 Engine::AssetError);
    EXPECT_EQ(s.count, 4);
}

// The one-pass writer gives the tree writer's bytes, on the values where text forms differ.
TEST(Record, TextWriterGivesTheSameBytesAsTheTree) {
    std::vector<Settings> cases(1);
    Settings& s = cases.emplace_back();
    s.enabled = false;
    s.count = std::numeric_limits<int>::min();
    s.big = std::numeric_limits<std::int64_t>::max();
    s.speed = 0.1f;
    s.ratio = 1e-7;
    s.title = "q\"b\\s/\b\f\n\r\t\x01\x1f\x7f Zw\xc3\xb6lf";
    s.mode = static_cast<Mode>(3);  // no name: written as its number
    s.at = {-0.0f, 1e20f};
    s.pos = {std::numeric_limits<float>::infinity(), std::nanf(""), 123456789.0f};
    s.tint = {0.0f, 1.0f, 0.5f, 0.25f};
    s.list = {};
    s.inners = {{1, ""}, {-2, "\xe4\xb8\xad"}};
    s.modes = {Mode::Timed, Mode::Classic};
    Settings& big = cases.emplace_back();
    big.ratio = 1e300;
    big.speed = 3.0f;
    big.list = {0, -1, 2147483647};
    big.id = std::numeric_limits<std::uint64_t>::max();
    big.triple = {-1, 0, 1};
    // Escapes between runs of plain ASCII, at both ends.
    big.title = "\"lead a\\b\nc\x01 d\x7f tail\t";
    std::string text = "left over";
    for (const Settings& c : cases) {
        Engine::WriteRecordText(c, text);
        EXPECT_EQ(text, Engine::WriteRecord(c).dump());
    }
}
