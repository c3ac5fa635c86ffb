/*
 * Steps a fresh harness once and expects frame count 1.
 */
#include <gtest/gtest.h>

#include "platform/Harness.h"

TEST(Smoke, Builds) {
    Engine::Harness h;
    h.Step();
    EXPECT_EQ(h.GetScene().FrameCount(), 1u);
}
