#pragma once

#include <filesystem>

#include "platform/PreferenceStore.h"
#include "platform/StoredDateTime.h"
#include "platform/sdl/DesktopDevice.h"
#include "profile/ReturningPlayer.h"
#include "types/PreferenceKeys.h"

// The game's returning player (Tessera::ReturningPlayer): home screen, no popup over it.
inline void SeedReturningPlayer(Engine::PreferenceStore& store, const Engine::LocalDateTime& now) {
    Tessera::ReturningPlayer::Seed(store, now);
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
    Engine::PreferenceStore::OpenFile(dataFolder)
        ->SetInt(Tessera::PreferenceKeys::kTutorialShown, 1);
}
