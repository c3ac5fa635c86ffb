#include "app/ContentChecks.h"

#include <set>
#include <utility>

#include "localization/LocalizationSettings.h"
#include "platform/AssetError.h"
#include "platform/Assets.h"
#include "platform/sdl/SoundLibrary.h"
#include "shell/AudioClipNames.h"
#include "theme/SpriteLibrary.h"

namespace Tessera {

namespace {

// Faults of the sound and sprite files themselves are the built-in report of the checker.
std::set<std::string, std::less<>> SoundNames() {
    std::vector<std::string> ignored;
    std::set<std::string, std::less<>> names;
    for (const auto& clip : Engine::SoundLibrary::LoadAll(ignored))
        names.insert(clip.name);
    return names;
}

std::set<std::string, std::less<>> SpriteNames() {
    std::vector<std::string> ignored;
    std::set<std::string, std::less<>> names;
    for (const auto& d : Tessera::SpriteLibrary::LoadAll(ignored))
        names.insert(d.name);
    return names;
}

}  // namespace

std::vector<std::string> CheckAudioClips() {
    std::vector<std::string> problems;
    AudioClipNames clips;
    try {
        clips = Engine::Assets::LoadRecord<AudioClipNames>("AudioClips");
    } catch (const Engine::AssetError& e) {
        problems.push_back(e.what());
        return problems;
    }
    const auto sounds = SoundNames();
    const std::pair<const char*, const std::string*> named[] = {
        {"btnPressSound", &clips.btnPressSound},
        {"addGemsSound", &clips.addGemsSound},
        {"addScoreSoundChord", &clips.addScoreSoundChord},
        {"addGemsSoundChord", &clips.addGemsSoundChord},
        {"blockPickSound", &clips.blockPickSound},
        {"blockPlaceSound", &clips.blockPlaceSound},
        {"blockResetSound", &clips.blockResetSound},
        {"lineBreakSound1", &clips.lineBreakSound1},
        {"lineBreakSound2", &clips.lineBreakSound2},
        {"lineBreakSound3", &clips.lineBreakSound3},
        {"lineBreakSound4", &clips.lineBreakSound4},
        {"BGMusicMain", &clips.BGMusicMain}};
    const std::string file = "AudioClips.json";
    for (const auto& [member, clip] : named) {
        if (!sounds.contains(*clip))
            problems.push_back(file + ": /" + member + ": no sound \"" + *clip +
                               "\" under sounds/ (.json, .wav or .ogg)");
    }
    return problems;
}

std::vector<std::string> CheckLanguageFlags() {
    std::vector<std::string> problems;
    LocalizationSettings settings;
    try {
        settings = Engine::Assets::LoadRecord<LocalizationSettings>("LocalizationSettings");
    } catch (const Engine::AssetError& e) {
        problems.push_back(e.what());
        return problems;
    }
    const auto sprites = SpriteNames();
    const std::string file = "LocalizationSettings.json";
    for (std::size_t i = 0; i < settings.localizedLanguages.size(); ++i) {
        const std::string& flag = settings.localizedLanguages[i].languageFlag;
        if (!flag.empty() && !sprites.contains(flag))
            problems.push_back(file + ": /localizedLanguages/" + std::to_string(i) +
                               "/languageFlag: sprite \"" + flag +
                               "\" has no description under sprites/");
    }
    return problems;
}

}  // namespace Tessera
