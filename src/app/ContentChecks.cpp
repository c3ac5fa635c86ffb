#include "app/ContentChecks.h"

#include <optional>
#include <set>
#include <utility>

#include <SDL_ttf.h>

#include "localization/LanguageTable.h"
#include "localization/LocalizationSettings.h"
#include "platform/AssetError.h"
#include "platform/Assets.h"
#include "platform/sdl/SoundLibrary.h"
#include "platform/sdl/TextRenderer.h"
#include "shell/AudioClipNames.h"
#include "theme/SpriteLibrary.h"

namespace Tessera {

namespace {

// Faults of the sound and sprite files themselves are the built-in report of the checker.
std::set<std::string, std::less<>> SoundNames() {
    // LoadAll writes its own faults here and they are dropped, so the caller sees only the names
    // of the sounds that were loaded.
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

// One code point as UTF-8, for the messages.
std::string Encode(std::uint32_t c) {
    // The lead byte carries the high bits and each following byte six more. For example U+00E9
    // takes the second branch: 0xE9 >> 6 is 3, giving 0xC3, and the low six bits 0x29 give 0xA9.
    // U+4E2D takes the third and gives E4 B8 AD.
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The record, or none with its fault added to the problems.
template <class T>
std::optional<T> LoadOrReport(const char* name, std::vector<std::string>& problems) {
    // Only AssetError becomes a problem line; another kind of exception passes through to the
    // caller.
    try {
        return Engine::Assets::LoadRecord<T>(name);
    } catch (const Engine::AssetError& e) {
        problems.push_back(e.what());
        return std::nullopt;
    }
}

}  // namespace

std::vector<std::string> CheckAudioClips() {
    std::vector<std::string> problems;
    const std::optional<AudioClipNames> loadedAudioClipNames =
        LoadOrReport<AudioClipNames>("AudioClips", problems);
    if (!loadedAudioClipNames)
        return problems;
    const AudioClipNames& clips = *loadedAudioClipNames;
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
        {"BGMusicMain", &clips.BGMusicMain},
        {"streakSound", &clips.streakSound},
        {"newBestSound", &clips.newBestSound},
        {"bombTickSound", &clips.bombTickSound},
        {"bombExplodeSound", &clips.bombExplodeSound},
        {"clockTickSound", &clips.clockTickSound}};
    const std::string file = "AudioClips.json";
    for (const auto& [member, clip] : named) {
        if (!clip->empty() && !sounds.contains(*clip))
            problems.push_back(file + ": /" + member + ": no sound \"" + *clip +
                               "\" under sounds/ (.json, .wav or .ogg)");
    }
    return problems;
}

std::vector<std::string> CheckLanguageFlags() {
    std::vector<std::string> problems;
    const std::optional<LocalizationSettings> loadedLocalizationSettings =
        LoadOrReport<LocalizationSettings>("LocalizationSettings", problems);
    if (!loadedLocalizationSettings)
        return problems;
    const LocalizationSettings& settings = *loadedLocalizationSettings;
    const auto sprites = SpriteNames();
    const std::string file = "LocalizationSettings.json";
    for (std::size_t i = 0; i < settings.localizedLanguages.size(); ++i) {
        const std::string& flag = settings.localizedLanguages[i].languageFlag;
        // A language may leave its flag empty. The index in the message counts from zero, so the
        // second language is reported as /localizedLanguages/1/languageFlag.
        if (!flag.empty() && !sprites.contains(flag))
            problems.push_back(file + ": /localizedLanguages/" + std::to_string(i) +
                               "/languageFlag: sprite \"" + flag +
                               "\" has no description under sprites/");
    }
    return problems;
}

std::vector<std::string> CheckLanguageFonts() {
    std::vector<std::string> problems;
    const std::optional<LocalizationSettings> loadedLocalizationSettings =
        LoadOrReport<LocalizationSettings>("LocalizationSettings", problems);
    if (!loadedLocalizationSettings)
        return problems;
    const LocalizationSettings& settings = *loadedLocalizationSettings;
    // Remembers whether this function has to start SDL_ttf itself, so that it shuts the library
    // down at the end only in that case and leaves a caller's running library alone.
    const bool started = TTF_WasInit() == 0;
    if (started && TTF_Init() != 0) {
        problems.push_back(std::string("fonts: cannot start SDL_ttf: ") + TTF_GetError());
        return problems;
    }
    {
        // The inner block makes the renderer close before TTF_Quit below, since fonts must not
        // outlive the library. It gets a null renderer because only glyph coverage is asked for
        // and nothing is drawn.
        Engine::TextRenderer fonts(nullptr);
        std::string error;
        if (!fonts.Open(error)) {
            problems.push_back("Fonts.json: " + error);
        } else {
            for (const LocalizedLanguage& lang : settings.localizedLanguages) {
                if (!lang.isLanguageEnabled)
                    continue;
                // The display name is tested together with the language's texts, joined into one
                // string so that a single query covers them all.
                std::string all = lang.langaugeDisplayName;
                for (const auto& [tag, text] : LanguageTable::Load(lang.localizedTextFile).texts)
                    all += text;
                const std::vector<std::uint32_t> missing = fonts.Uncovered(all);
                if (missing.empty())
                    continue;
                // The message gives the full count but shows at most eight characters: with 12
                // missing it says 12 and prints the first 8.
                std::string sample;
                for (std::size_t i = 0; i < missing.size() && i < 8; ++i)
                    sample += Encode(missing[i]);
                // Joins the font files that were not found with commas. When there are none, the
                // message points to Fonts.json instead.
                std::string listed;
                for (const std::string& f : fonts.MissingFonts())
                    listed += (listed.empty() ? "" : ", ") + f;
                problems.push_back(
                    lang.localizedTextFile + ".xml: " + std::to_string(missing.size()) +
                    " characters (" + sample + ") have no glyph in the fonts found" +
                    (listed.empty() ? std::string(" (see Fonts.json)")
                                    : "; Fonts.json lists " + listed + ", which is not installed"));
            }
        }
    }
    if (started)
        TTF_Quit();
    return problems;
}

}  // namespace Tessera
