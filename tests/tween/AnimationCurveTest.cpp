/*
 * Pins how an animation curve is read from JSON and what it returns between its keys, outside them
 * and with tangents. A key is a time and a value, optionally followed by two tangents. FromJson
 * either returns a curve or throws std::invalid_argument with a message that points at the bad
 * member.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "tween/AnimationCurve.h"

using Tessera::AnimationCurve;
using json = nlohmann::ordered_json;

namespace {

TEST(AnimationCurve, PlainKeysAreStraightAndEndsHold) {
    const auto c =
        AnimationCurve::FromJson(json::parse(R"({"keys": [[0, 0], [0.5, 1.2], [1, 1]]})"));
    // Time 0.25 is half-way up to 1.2 and gives 0.6; time 0.75 is half-way from 1.2 down to 1 and
    // gives 1.1. Times outside the keys take the value of the nearest end, and a curve without
    // keys gives 0.
    EXPECT_FLOAT_EQ(c.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 0.6f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 1.2f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.75f), 1.1f);
    EXPECT_FLOAT_EQ(c.Evaluate(2.0f), 1.0f);
    for (float t : {0.0f, 0.1f, 0.37f, 0.5f, 0.9f, 1.0f})
        EXPECT_NEAR(AnimationCurve::Linear01().Evaluate(t), t, 1e-6f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurve, TangentsShapeTheSegmentAndRoundTrip) {
    // Flat tangents at both ends give the smoothstep 3s^2 - 2s^3.
    const auto c =
        AnimationCurve::FromJson(json::parse(R"({"keys": [[0, 0, 0, 0], [1, 1, 0, 0]]})"));
    // This is 0.1875 - 0.03125 = 0.15625, where a straight line would give 0.25.
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 3 * 0.0625f - 2 * 0.015625f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);
    const auto again = AnimationCurve::FromJson(c.ToJson());
    EXPECT_FLOAT_EQ(again.Evaluate(0.25f), c.Evaluate(0.25f));
    // A plain key between keys with tangents takes the slopes towards its neighbours.
    const auto mixed =
        AnimationCurve::FromJson(json::parse(R"({"keys": [[0, 0, 0, 0], [1, 2], [2, 2, 0, 0]]})"));
    // The slope from (0, 0) to (1, 2) is 2 and the slope from (1, 2) to (2, 2) is 0, so the plain
    // key gets a different tangent on each side.
    EXPECT_FLOAT_EQ(mixed.Keys()[1].inTangent, 2.0f);
    EXPECT_FLOAT_EQ(mixed.Keys()[1].outTangent, 0.0f);
}

TEST(AnimationCurve, BadJsonNamesThePointer) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", ": a curve is an object"},
        {R"({"keys": [], "x": 1})", "/x: unknown member"},
        {R"({"points": []})", "/points: unknown member"},
        {R"({})", "/keys: a curve needs"},
        {R"({"keys": []})", "/keys: a curve needs at least one key"},
        {R"({"keys": [[0, 0], [1]]})", "/keys/1: a key is"},
        {R"({"keys": [[0, 0], [1, "a"]]})", "/keys/1/1: expected a number"},
        {R"({"keys": [[0, 0], [0, 1]]})", "/keys/1/0: key times must increase"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            AnimationCurve::FromJson(json::parse(text));
            // Reached only when nothing was thrown. The failure is recorded and the loop goes on,
            // so one run shows all the cases that are wrong.
            ADD_FAILURE() << text << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos)
                << text << " -> " << e.what();
        }
    }
}

}  // namespace
