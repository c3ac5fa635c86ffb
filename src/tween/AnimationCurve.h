#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace Tessera {

/// A keyed curve evaluated at t (used for the Custom ease of tweens and UI animations).
///
/// Each key has a time, a value and the slopes leaving it to the left (inTangent) and to the
/// right (outTangent); between two keys the curve is the cubic Hermite segment those give.
/// Keys written without tangents take the slope towards their neighbours, so a curve of plain
/// keys is straight between them. Before the first key the curve holds the first value, after
/// the last it holds the last; an empty curve is 0 everywhere.
///
/// Designers write curves in JSON:
///     {"keys": [[0, 0], [0.7, 1.2], [1, 1]]}                 -- straight segments
///     {"keys": [[0, 0, 0, 2.5], [0.7, 1.2, 0, 0], [1, 1]]}   -- [time, value, in, out]
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    /// Keys must be in increasing time order (checked: a bad order throws invalid_argument).
    explicit AnimationCurve(std::vector<Key> keys);

    /// Straight segments through the given (time, value) points.
    static AnimationCurve Straight(const std::vector<std::pair<float, float>>& points);
    /// The straight curve from (0, 0) to (1, 1), shared by every tween's Linear ease.
    static const AnimationCurve& Linear01();

    /// Reads {"keys": [...]} as above. Throws std::invalid_argument naming the JSON pointer of
    /// the offending member ("/keys/2/0: key times must increase").
    static AnimationCurve FromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json ToJson() const;

    float Evaluate(float t) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace Tessera
