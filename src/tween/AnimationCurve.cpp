/*
 * Holds a curve as keys in strictly increasing time order and evaluates it by cubic Hermite
 * interpolation between neighbours. Keys are given directly, built as straight segments from
 * points, or read from JSON, where omitted tangents are derived from neighbouring slopes. These
 * routes pass through CheckOrder, and the derived slopes are taken only after it has run. Evaluate
 * relies on that order and holds the end values outside the key range.
 */
#include "tween/AnimationCurve.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace Tessera {
namespace {

[[noreturn]] void Fail(const std::string& pointer, const std::string& what) {
    throw std::invalid_argument(pointer + ": " + what);
}

// Equal times are refused too, since Slope and Evaluate divide by the time between neighbouring
// keys.
void CheckOrder(const std::vector<AnimationCurve::Key>& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& k = keys[i];
        if (!std::isfinite(k.time) || !std::isfinite(k.value) || !std::isfinite(k.inTangent) ||
            !std::isfinite(k.outTangent)) {
            Fail("/keys/" + std::to_string(i), "key numbers must be finite");
        }
        if (i > 0 && !(k.time > keys[i - 1].time)) {
            Fail("/keys/" + std::to_string(i) + "/0", "key times must increase");
        }
    }
}

float Slope(const AnimationCurve::Key& a, const AnimationCurve::Key& b) {
    return (b.value - a.value) / (b.time - a.time);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    CheckOrder(keys_);
}

// With both tangents of a segment equal to its slope, the cubic reduces to a straight line.
// Between (0, 0) and (2, 4) the tangents are 2, and Evaluate(1) gives 0.5 + 2 - 0.5 = 2.
AnimationCurve AnimationCurve::Straight(const std::vector<std::pair<float, float>>& points) {
    std::vector<Key> keys;
    keys.reserve(points.size());
    for (const auto& [t, v] : points)
        keys.push_back({t, v, 0.0f, 0.0f});
    CheckOrder(keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            keys[i].inTangent = Slope(keys[i - 1], keys[i]);
        if (i + 1 < keys.size())
            keys[i].outTangent = Slope(keys[i], keys[i + 1]);
    }
    // The outermost tangents have no segment of their own and copy the inner one. A single key
    // keeps 0 for both.
    if (keys.size() >= 2) {
        keys.front().inTangent = keys.front().outTangent;
        keys.back().outTangent = keys.back().inTangent;
    }
    return AnimationCurve(std::move(keys));
}

const AnimationCurve& AnimationCurve::Linear01() {
    static const AnimationCurve linear = Straight({{0.0f, 0.0f}, {1.0f, 1.0f}});
    return linear;
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object())
        Fail("", "a curve is an object with a \"keys\" array");
    for (const auto& [name, value] : json.items()) {
        if (name != "keys")
            Fail("/" + name, "unknown member");
    }
    const auto it = json.find("keys");
    if (it == json.end() || !it->is_array())
        Fail("/keys", "a curve needs a \"keys\" array");
    if (it->empty())
        Fail("/keys", "a curve needs at least one key");

    std::vector<Key> keys;
    std::vector<bool> hasTangents;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const auto& k = (*it)[i];
        const std::string at = "/keys/" + std::to_string(i);
        if (!k.is_array() || (k.size() != 2 && k.size() != 4))
            Fail(at, "a key is [time, value] or [time, value, inTangent, outTangent]");
        float n[4] = {0, 0, 0, 0};
        for (std::size_t c = 0; c < k.size(); ++c) {
            if (!k[c].is_number())
                Fail(at + "/" + std::to_string(c), "expected a number");
            n[c] = k[c].get<float>();
        }
        keys.push_back({n[0], n[1], n[2], n[3]});
        hasTangents.push_back(k.size() == 4);
    }
    CheckOrder(keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (hasTangents[i])
            continue;
        // A key without tangents takes the slope on each side: in (0, 0), (1, 2), (3, 2) the
        // middle key gets 2 in and 0 out. An end key uses its one slope for both, and a lone key
        // gets 0.
        const float left = i > 0 ? Slope(keys[i - 1], keys[i]) : 0.0f;
        const float right = i + 1 < keys.size() ? Slope(keys[i], keys[i + 1]) : left;
        keys[i].inTangent = i > 0 ? left : right;
        keys[i].outTangent = right;
    }
    return AnimationCurve(std::move(keys));
}

// Writes four numbers per key, so tangents derived on loading come back as explicit ones.
nlohmann::ordered_json AnimationCurve::ToJson() const {
    nlohmann::ordered_json keys = nlohmann::ordered_json::array();
    for (const Key& k : keys_)
        keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return {{"keys", keys}};
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty())
        return 0.0f;
    if (t <= keys_.front().time)
        return keys_.front().value;
    if (t >= keys_.back().time)
        return keys_.back().value;
    // With t strictly between the first and last times, the last key stops this search at the
    // latest, and t lies in the segment from i - 1 to i.
    std::size_t i = 1;
    while (keys_[i].time < t)
        ++i;
    const Key& a = keys_[i - 1];
    const Key& b = keys_[i];
    const float dt = b.time - a.time;
    const float s = (t - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // At s = 0 only h00 is 1 and at s = 1 only h01 is 1, the other weights being 0, so the curve
    // passes through its keys. Tangents are slopes per unit of time, hence the factor dt to match
    // s running from 0 to 1.
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace Tessera
