#pragma once

#include <filesystem>

#include "platform/PreferenceStore.h"
#include "platform/StoredDateTime.h"
#include "platform/sdl/DesktopDevice.h"

// A player who has started the game before, has played the tutorial and has collected today's
// daily reward, so a start opens on the home screen with no popup over it and a mode button
// starts the game: no reward is due, and 100 sessions is none of the shipped launch-review
// moments.
inline void SeedReturningPlayer(Engine::PreferenceStore& store, const Engine::LocalDateTime& now) {
    store.SetInt("tutorialShown", 1);
    store.SetInt("currentSessionCount", 100);
    store.SetInt("lastRewardDay", 1);
    store.SetString("lastRewardCollectionDate", Engine::StoredDateTime::ToText(now));
}

// The same for a run of the executable on this data folder, by the desktop clock.
inline void SeedReturningPlayer(const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    auto store = Engine::PreferenceStore::OpenFile(dataFolder);
    SeedReturningPlayer(*store, Engine::DesktopDevice().Now());
}

// A first start in every other way, by a player who has played the tutorial already.
inline void SeedTutorialSeen(const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    Engine::PreferenceStore::OpenFile(dataFolder)->SetInt("tutorialShown", 1);
}
