/*
 * Brackets a scene's life with class-state resets and drives it in fixed steps.
 */
#include "platform/Harness.h"

#include "platform/ClassState.h"

namespace Engine {

Harness::Harness() {
    ClassState::ResetAll();
    scene_ = std::make_unique<Scene>();
}

Harness::~Harness() {
    // The scene goes down first, while the class-level state it may use is still there.
    scene_.reset();
    ClassState::ResetAll();
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        scene_->Step(kFrameSeconds);
}

void Harness::Advance(double seconds) {
    // The microsecond of slack keeps rounding in the summed frame times from costing an extra
    // frame.
    const double end = scene_->Time() + seconds - 1e-6;
    while (scene_->Time() < end)
        scene_->Step(kFrameSeconds);
}

}  // namespace Engine
