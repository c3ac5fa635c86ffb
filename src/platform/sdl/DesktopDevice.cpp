#include "platform/sdl/DesktopDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <utility>

#include "platform/Log.h"

#ifndef QUADRIX_VERSION
#define QUADRIX_VERSION "0.0.0"
#endif

namespace Engine {

std::optional<std::filesystem::path> DesktopDevice::PreferencePath() {
    char* pref = SDL_GetPrefPath("Tessera", "Quadrix");
    if (pref == nullptr) {
        Log::Warning(std::string("No user data folder: ") + SDL_GetError());
        return std::nullopt;
    }
    // The path takes its own copy of the characters, so the buffer SDL allocated can be freed
    // before returning.
    std::filesystem::path path(pref);
    SDL_free(pref);
    return path;
}
namespace {

// Codes must be in lower case here, since LanguageName lowers only its input. Several codes share
// one name: "iw" and "in" are the older codes for Hebrew and Indonesian. Chinese is left out
// because its name depends on the region.
constexpr std::pair<const char*, const char*> kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},     {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},      {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},   {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},     {"el", "Greek"},
    {"he", "Hebrew"},        {"iw", "Hebrew"},        {"hi", "Hindi"},      {"hu", "Hungarian"},
    {"is", "Icelandic"},     {"id", "Indonesian"},    {"in", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},    {"lt", "Lithuanian"},
    {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},    {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values other than EOF, which a signed char gives for
    // bytes above 127, hence the cast to unsigned char.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string DesktopDevice::AppVersion() const {
    return QUADRIX_VERSION;
}

std::string DesktopDevice::LanguageName(std::string_view language, std::string_view country) {
    const std::string code = Lower(language);
    if (code == "zh") {
        // Taiwan, Hong Kong and Macau write the traditional characters.
        const std::string region = Lower(country);
        // Every other region, an empty one included, gives the simplified name. "hant" is a script
        // code, accepted in the region's place.
        const bool traditional =
            region == "tw" || region == "hk" || region == "mo" || region == "hant";
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [iso, name] : kLanguages) {
        if (code == iso)
            return name;
    }
    return "Unknown";
}

std::string DesktopDevice::SystemLanguage() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr)
        return "Unknown";
    std::string name = "Unknown";
    // The first preference with a known name wins; "C" and the like are skipped.
    for (const SDL_Locale* l = locales; l->language != nullptr; ++l) {
        // A locale without a region has a null country, and a string_view must not be built from
        // null, so an empty text stands in.
        name = LanguageName(l->language, l->country != nullptr ? l->country : "");
        if (name != "Unknown")
            break;
    }
    SDL_free(locales);
    return name;
}

// At level 26 on Linux this gives "Linux / API-26 (desktop)".
std::string DesktopDevice::OperatingSystem() const {
    // The API level goes right after the first "-", where the haptics code reads it.
    return std::string(SDL_GetPlatform()) + " / API-" + std::to_string(apiLevel_) + " (desktop)";
}

void DesktopDevice::MoveToBackground() {
    // A desktop program that is sent away quits, as closing its window does: the program
    // stores what it keeps on quitting and ends.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        Log::Debug("Device: no window to close");
        return;
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

LocalDateTime DesktopDevice::Now() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // One tick is 100 ns, so 1.5 seconds become 15,000,000 ticks.
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            since)
            .count();
    const std::int64_t utc = LocalDateTime::kUnixEpochTicks + ticks;
    return {utc, UtcOffsetSecondsAt(utc)};
}

// The offset belongs to the given instant, not to today, so times on either side of a daylight
// saving change get different values: 3600 in winter and 7200 in summer for Berlin. A time the C
// library cannot convert counts as UTC.
std::int32_t DesktopDevice::UtcOffsetSecondsAt(std::int64_t utcTicks) {
    const std::int64_t unixSeconds =
        (utcTicks - LocalDateTime::kUnixEpochTicks) / LocalDateTime::kTicksPerSecond;
    const auto t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr)
        return 0;
    return static_cast<std::int32_t>(local.tm_gmtoff);
}

bool DesktopDevice::DoOpenURL(const std::string& url) {
    // SDL hands the address to the desktop's opener directly, never through a shell.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(std::string("Device: SDL_OpenURL failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool DesktopDevice::ShareText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("Device: the clipboard did not take the text: ") +
                     (SDL_WasInit(SDL_INIT_VIDEO) == 0 ? "no window" : SDL_GetError()));
        return false;
    }
    return true;
}

void DesktopDevice::DoVibrate(const Vibration& vibration) {
    vibrations_.push_back(vibration);
    Log::Debug("Device: vibration requested (" + std::to_string(vibration.timings.size()) +
               " timings); a desktop has no vibrator");
}

void DesktopDevice::DoCancelVibration() {
    ++cancelCount_;
}

}  // namespace Engine
