/*
 * Runs a small state machine in which triggers select states and frame time moves the current clip
 * along. Play resets the clock and poses the object at once, and OnUpdate then advances the clip
 * until it loops, ends or hands over to its next state. States are looked up by name on each use,
 * so adding states does not upset the current one.
 */
#include "platform/Animator.h"

#include <cmath>

#include "platform/Log.h"

namespace Engine {

void Animator::AddState(std::string name, AnimatorClip clip) {
    for (State& s : states_) {
        if (s.name == name) {
            s.clip = std::move(clip);
            return;
        }
    }
    states_.push_back({std::move(name), std::move(clip)});
}

void Animator::AddTransition(std::string trigger, std::string state) {
    for (auto& t : transitions_) {
        if (t.first == trigger) {
            t.second = std::move(state);
            return;
        }
    }
    transitions_.emplace_back(std::move(trigger), std::move(state));
}

void Animator::SetTrigger(std::string_view trigger) {
    lastTrigger_ = trigger;
    triggers_.emplace_back(trigger);
    for (const auto& t : transitions_) {
        if (t.first == trigger) {
            Play(t.second);
            return;
        }
    }
}

bool Animator::HasState(std::string_view state) const {
    return Find(state) != nullptr;
}

const Animator::State* Animator::Find(std::string_view name) const {
    for (const State& s : states_) {
        if (s.name == name)
            return &s;
    }
    return nullptr;
}

void Animator::Play(std::string_view state) {
    const State* s = Find(state);
    if (s == nullptr) {
        Log::Warning("Animator on " + Owner()->Name() + ": no state \"" + std::string(state) +
                     "\"");
        return;
    }
    current_ = s->name;
    time_ = 0.0f;
    finished_ = false;
    Apply(*s, 0.0f);
}

bool Animator::IsPlaying() const {
    return !current_.empty() && !finished_;
}

void Animator::OnEnabled() {
    if (!defaultState_.empty())
        Play(defaultState_);
}

void Animator::OnUpdate(float dt) {
    if (finished_)
        return;
    const State* s = Find(current_);
    if (s == nullptr)
        return;
    const float duration = s->clip.duration;
    time_ += dt;
    // A looping clip of duration 0 skips this branch and ends like a one-shot, which avoids
    // dividing by zero.
    if (s->clip.loop && duration > 0.0f) {
        // Keeps the overshoot: with duration 2, a time of 2.2 becomes 0.2 and the pose is taken at
        // 0.1.
        time_ = std::fmod(time_, duration);
        Apply(*s, time_ / duration);
        return;
    }
    if (time_ < duration) {
        Apply(*s, time_ / duration);
        return;
    }
    // Copied first: the clip's own function may add states and move the one it belongs to.
    const std::string next = s->clip.next;
    time_ = duration;
    // Set before the end pose, so that a Play made by the clip's function is not marked finished
    // afterwards.
    finished_ = true;
    Apply(*s, 1.0f);
    // Time past the end is dropped; the next state starts at 0.
    if (!next.empty())
        Play(next);
}

void Animator::Apply(const State& s, float normalized) {
    if (s.clip.apply)
        s.clip.apply(*Owner(), normalized);
}

}  // namespace Engine
