/*
 * Checks how a saved game is read back from JSON text. A reading yields either data with a list of
 * warnings or no data and an error, and the tests separate the three outcomes: values out of range
 * are corrected with a warning, unknown members are skipped with a warning, and records that
 * cannot be used are refused. The second argument is the name under which the record is reported;
 * it starts the warnings.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "board/ProgressData.h"

namespace Tessera {
namespace {

// A stored record as a newer or a tampered version might leave it: `extra` is spliced in as
// further members.
std::string Record(const std::string& extra) {
    // The fixed part is valid and gives no warnings of its own, so a warning in a test comes from
    // the spliced member. The comma is added only when there is one, as JSON allows none before
    // the closing brace.
    return R"({"gridData": ["True-Empty,False-B1"], "currentShapesInfo": [)"
           R"({"isAdvanceShape": false, "shapeName": "L4", "shapeRotation": 90}],)"
           R"( "allBombInfo": [{"rowId": 0, "columnId": 1, "remainCounter": 3}])" +
           (extra.empty() ? "" : ", " + extra) + "}";
}

TEST(ProgressDataRead, NumbersAreBroughtIntoRangeWithAWarningEach) {
    struct Case {
        std::string member;
        // A pointer to member lets one loop check a different field in each row.
        int ProgressData::*field;
        int expected;
    };
    const Case cases[] = {
        {R"("score": -5)", &ProgressData::score, 0},
        {R"("totalLinesCompleted": -1)", &ProgressData::totalLinesCompleted, 0},
        {R"("rotaionShapeRemainTime": -3)", &ProgressData::rotaionShapeRemainTime, 0},
        {R"("chageShapeRemainTime": -2147483648)", &ProgressData::chageShapeRemainTime, 0},
        {R"("remainingTimer": -40)", &ProgressData::remainingTimer, 0},
        {R"("totalShapesPlaced": -7)", &ProgressData::totalShapesPlaced, 0},
    };
    for (const Case& c : cases) {
        const ProgressReading r = ProgressData::Read(Record(c.member), "gameProgress_Classic");
        ASSERT_TRUE(r.data) << c.member << ": " << r.error;
        EXPECT_EQ((*r.data).*c.field, c.expected) << c.member;
        ASSERT_EQ(r.warnings.size(), 1u) << c.member;
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix: the record's name, then the path of the member.
        EXPECT_EQ(r.warnings[0].rfind("gameProgress_Classic: /", 0), 0u) << r.warnings[0];
    }
    // The largest counts are kept: the sums that grow them stop at the maximum instead.
    const auto top = ProgressData::Read(Record(R"("totalLinesCompleted": 2147483647)"), "k");
    ASSERT_TRUE(top.data);
    EXPECT_EQ(top.data->totalLinesCompleted, INT_MAX);
    EXPECT_TRUE(top.warnings.empty());
}

TEST(ProgressDataRead, BombsAtZeroGoOffNextAndPiecesLieAtQuarterTurns) {
    const std::string text =
        R"({"gridData": [], "currentShapesInfo": [)"
        R"({"isAdvanceShape": false, "shapeName": "L4", "shapeRotation": 45},)"
        R"({"isAdvanceShape": false, "shapeName": "T4", "shapeRotation": -90},)"
        R"({"isAdvanceShape": false, "shapeName": "I4", "shapeRotation": 450}],)"
        R"( "allBombInfo": [{"rowId": 0, "columnId": 1, "remainCounter": 0},)"
        R"({"rowId": 1, "columnId": 1, "remainCounter": -2147483648},)"
        R"({"rowId": 2, "columnId": 1, "remainCounter": 6}]})";
    const ProgressReading r = ProgressData::Read(text, "k");
    ASSERT_TRUE(r.data) << r.error;
    // A counter of 0 or less is raised to 1, the lowest value kept, while the 6 below passes
    // unchanged.
    EXPECT_EQ(r.data->allBombInfo[0].remainCounter, 1);
    EXPECT_EQ(r.data->allBombInfo[1].remainCounter, 1);
    EXPECT_EQ(r.data->allBombInfo[2].remainCounter, 6);
    // 45 degrees lies midway between two quarter turns and goes up to 90. The other two only shift
    // by a full turn, -90 + 360 = 270 and 450 - 360 = 90, and so give no warning.
    EXPECT_EQ(r.data->currentShapesInfo[0].shapeRotation, 90.0f);
    EXPECT_EQ(r.data->currentShapesInfo[1].shapeRotation, 270.0f);
    EXPECT_EQ(r.data->currentShapesInfo[2].shapeRotation, 90.0f);
    // Two bombs and the 45-degree piece; whole turns outside 0..270 are the same turn.
    EXPECT_EQ(r.warnings.size(), 3u);
}

TEST(ProgressDataRead, UnknownMembersAreSkippedOnlyUnplayableRecordsAreRefused) {
    const ProgressReading newer = ProgressData::Read(
        Record(R"("score": 40, "comboStreak": 3, "theme": {"name": "Candy"})"), "k");
    ASSERT_TRUE(newer.data) << newer.error;
    EXPECT_EQ(newer.data->score, 40);
    EXPECT_EQ(newer.data->gridData.size(), 1u);
    // One for each unknown member: the nested theme object is skipped whole, without a further
    // warning for its name.
    ASSERT_EQ(newer.warnings.size(), 2u);
    EXPECT_EQ(newer.warnings[0], "k: /comboStreak: unknown member skipped");

    struct Case {
        std::string text;
        const char* error;
    };
    // Unlike a negative score, a score that is too large for an int is refused rather than
    // corrected. The last two rows are well-formed JSON: one is turned down for its depth of
    // 100,000 arrays, the other for not being an object.
    const Case refused[] = {
        {"{not json", "parse error"},
        {Record(R"("score": "many")"), "k: /score: expected an integer"},
        {Record(R"("score": 1e400)"), "number overflow"},
        {Record(R"("score": 5000000000)"), "k: /score: integer 5000000000 is out of range"},
        {R"({"gridData": ["True-Empty,False"]})", "k: /gridData: a cell status has no tag"},
        {std::string(100000, '[') + std::string(100000, ']'), "nested deeper than"},
        {R"([])", "expected an object"},
    };
    for (const Case& c : refused) {
        const ProgressReading r = ProgressData::Read(c.text, "k");
        // The nested text is 200,000 characters long, so a failure message shows only its
        // beginning.
        EXPECT_FALSE(r.data) << c.text.substr(0, 80);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

}  // namespace
}  // namespace Tessera
