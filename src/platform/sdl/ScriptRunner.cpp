/*
 * Plays steps as a small state machine that moves on once per frame. Update first continues or
 * ends the phase an earlier frame left, then takes steps from `next_` until one starts a phase,
 * asks for a file, quits or fails. A tap or a drag lives on in the phase, its start time and the
 * two resolved points, because `next_` is already past it.
 */
#include "platform/sdl/ScriptRunner.h"

#include <algorithm>

#include "platform/Pointer.h"
#include "platform/sdl/ScriptActions.h"
#include "platform/sdl/ScriptPoints.h"

namespace Engine {
namespace {
// Game time is a sum of float deltas; a wait of 0.5 s must end after 30 frames of 1/60 s.
constexpr double kTimeSlack = 1e-6;
}  // namespace

bool ScriptRunner::Resolve(const ScriptStep& step, const ScriptPoint& p, Vector2& out) {
    std::string why;
    const auto point = ScriptPoints::Resolve(p, why);
    if (!point) {
        error_ = step.Describe() + ": " + why;
        return false;
    }
    out = *point;
    return true;
}

bool ScriptRunner::Update(double time) {
    // An error is final: later calls fail too and run no further step.
    if (!error_.empty())
        return false;
    switch (phase_) {
        case Phase::Idle:
            break;
        case Phase::Waiting:
            // A wait of 0.5 s begun at 2.0 ends at the first update whose time is at least
            // 2.499999. The steps after it then run in that same update.
            if (time - phaseStart_ + kTimeSlack < phaseSeconds_)
                return true;
            phase_ = Phase::Idle;
            break;
        case Phase::Tapping:
            PointerInput::Release(from_);
            phase_ = Phase::Idle;
            break;
        case Phase::Dragging: {
            const double elapsed = time - phaseStart_;
            if (elapsed + kTimeSlack < phaseSeconds_) {
                // A drag of 0.25 s has t = 0.4 after 0.1 s. A drag of 0 s never gets here: the
                // next update takes it straight to its end.
                const auto t = static_cast<float>(elapsed / std::max(phaseSeconds_, 1e-6f));
                PointerInput::Move(Lerp(from_, to_, t));
                return true;
            }
            // The last interpolated point usually falls short of the target, so the pointer is put
            // exactly on it before the release.
            PointerInput::Move(to_);
            PointerInput::Release(to_);
            phase_ = Phase::Idle;
            break;
        }
    }

    using K = ScriptStep::Kind;
    while (next_ < steps_.size() && phase_ == Phase::Idle) {
        const ScriptStep& step = steps_[next_++];
        Vector2 p;
        switch (step.kind) {
            case K::Wait:
                // A wait of 0 starts no phase, and the next step follows in the same frame.
                if (step.seconds > 0.0f) {
                    phase_ = Phase::Waiting;
                    phaseStart_ = time;
                    phaseSeconds_ = step.seconds;
                }
                break;
            case K::Press:
                if (!Resolve(step, step.point, p))
                    return false;
                PointerInput::Press(p);
                break;
            case K::Move:
                if (!Resolve(step, step.point, p))
                    return false;
                PointerInput::Move(p);
                break;
            case K::Release:
                if (!Resolve(step, step.point, p))
                    return false;
                PointerInput::Release(p);
                break;
            case K::Tap:
                if (!Resolve(step, step.point, from_))
                    return false;
                PointerInput::Press(from_);
                phase_ = Phase::Tapping;
                break;
            case K::Drag:
                // Both ends are resolved before the press, so a missing target leaves the pointer
                // unpressed. The target is fixed here and does not follow an object that moves
                // during the drag.
                if (!Resolve(step, step.point, from_) || !Resolve(step, step.to, to_))
                    return false;
                PointerInput::Press(from_);
                phase_ = Phase::Dragging;
                phaseStart_ = time;
                phaseSeconds_ = step.seconds;
                break;
            case K::Key:
                PointerInput::PressBack();
                break;
            case K::Screenshot:
                // Returning with the phase still idle makes the next update go on with the next
                // step, so two screenshots in a row take two frames.
                requests_.screenshots.push_back(step.text);
                return true;
            case K::Dump:
                requests_.dumps.push_back(step.text);
                return true;
            case K::Action: {
                std::string why;
                if (!ScriptActions::Run(step.text, step.argument, why)) {
                    error_ = step.Describe() + ": " + why;
                    return false;
                }
                break;
            }
            case K::Quit:
                requests_.quit = true;
                // Skips the steps that are left, so Finished() is true from here on.
                next_ = steps_.size();
                return true;
        }
    }
    return true;
}

ScriptRunner::FrameRequests ScriptRunner::TakeRequests() {
    FrameRequests out = std::move(requests_);
    // A move leaves `quit` as it was and the vectors unspecified, so a fresh value keeps a request
    // from being served twice.
    requests_ = {};
    return out;
}

}  // namespace Engine
