#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace Engine {

/// A clip written in code: `apply` poses the object at a normalised time in [0, 1] of
/// `duration` seconds. A clip of duration 0 is a pose applied once.
struct AnimatorClip {
    using Apply = std::function<void(SceneObject& target, float normalizedTime)>;
    static AnimatorClip Once(float seconds, Apply apply, std::string next = {}) {
        return {seconds, std::move(apply), false, std::move(next)};
    }
    static AnimatorClip Looping(float seconds, Apply apply) {
        return {seconds, std::move(apply), true, {}};
    }

    float duration = 0.0f;
    Apply apply;
    bool loop = false;
    /// The state entered when a non-looping clip ends; empty stays in the end pose.
    std::string next;
};

/// Named states with clips, and named triggers that move to a state.
///
/// Firing a trigger records it (LastTrigger, for tests) and, when a transition for it is set,
/// plays its state from the start. Playing a state poses the object at time 0 at once; then
/// game time advances it in OnUpdate while the animator is active. Enabling the animator
/// enters the default state, so switching it off and on restarts it. Names that are not
/// known are logged and ignored.
class Animator : public Component {
public:
    void AddState(std::string name, AnimatorClip clip = {});
    /// Firing `trigger` plays `state`.
    void AddTransition(std::string trigger, std::string state);
    void SetDefaultState(std::string state) { defaultState_ = std::move(state); }

    void SetTrigger(std::string_view trigger);
    void Play(std::string_view state);

    bool HasState(std::string_view state) const;
    const std::string& CurrentState() const { return current_; }
    /// Seconds since the current state started (kept within its duration unless it loops).
    float StateTime() const { return time_; }
    /// A state is running and has not reached its end.
    bool IsPlaying() const;
    const std::string& LastTrigger() const { return lastTrigger_; }
    /// Every trigger fired since creation, in order.
    const std::vector<std::string>& Triggers() const { return triggers_; }

protected:
    void OnEnabled() override;
    double UpdateDue() const override {
        return finished_ || current_.empty() ? kNeverDue : kDueNow;
    }
    void OnUpdate(float dt) override;

private:
    struct State {
        std::string name;
        AnimatorClip clip;
    };
    const State* Find(std::string_view name) const;
    void Apply(const State& s, float normalized);

    std::vector<State> states_;
    std::vector<std::pair<std::string, std::string>> transitions_;
    std::vector<std::string> triggers_;
    std::string defaultState_;
    std::string current_;
    std::string lastTrigger_;
    float time_ = 0.0f;
    bool finished_ = true;
};

}  // namespace Engine
