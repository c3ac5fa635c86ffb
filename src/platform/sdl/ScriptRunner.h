#pragma once

#include <string>
#include <vector>

#include "platform/sdl/ScriptStep.h"

namespace Engine {

/// Plays a script in game time, feeding PointerInput. Call Update from the scene's input hook
/// once per frame; then, after the frame is drawn, take the files the frame asked for.
///
/// Pointer steps run at once and the next step follows in the same frame; a tap releases in
/// the frame after its press; a drag moves once per frame and releases when its time is up;
/// a wait lets game time pass. A screenshot, a dump or a quit ends the frame's steps, so the
/// file shows the frame as it was drawn.
class ScriptRunner {
public:
    struct FrameRequests {
        std::vector<std::string> screenshots;
        std::vector<std::string> dumps;
        bool quit = false;
    };

    explicit ScriptRunner(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

    /// False on a step that cannot run (an object that is not there); see Error().
    bool Update(double time);
    FrameRequests TakeRequests();
    /// This frame's steps asked for a screenshot, so the frame must be drawn.
    bool WantsScreenshot() const { return !requests_.screenshots.empty(); }
    /// Every step has run to its end.
    bool Finished() const { return next_ >= steps_.size() && phase_ == Phase::Idle; }
    const std::string& Error() const { return error_; }

private:
    enum class Phase { Idle, Waiting, Tapping, Dragging };

    bool Resolve(const ScriptStep& step, const ScriptPoint& p, Vector2& out);

    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    Phase phase_ = Phase::Idle;
    double phaseStart_ = 0.0;
    float phaseSeconds_ = 0.0f;
    Vector2 from_;
    Vector2 to_;
    FrameRequests requests_;
    std::string error_;
};

}  // namespace Engine
