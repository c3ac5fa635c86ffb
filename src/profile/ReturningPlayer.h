#pragma once

#include "platform/PreferenceStore.h"
#include "platform/StoredDateTime.h"

namespace Tessera {

/// The player the tests, the UI audit and the simulator start as: one who has started the game
/// before, has played the tutorial and has collected today's daily reward, so a start opens on
/// the home screen with no popup over it and a mode button starts the game (no reward is due,
/// and 100 sessions is none of the shipped launch-review moments).
class ReturningPlayer {
public:
    static constexpr int kSessionCount = 100;

    static void Seed(Engine::PreferenceStore& store, const Engine::LocalDateTime& now);
};

}  // namespace Tessera
