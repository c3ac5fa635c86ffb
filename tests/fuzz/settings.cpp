// The settings assets on any text: the first byte picks the record, the rest is its file. Each
// must read or fail with an AssetError; the game-play settings that read are checked as at start.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "ads/AdSettings.h"
#include "app/BootSceneSettings.h"
#include "board/GamePlaySettings.h"
#include "board/GamePlaySettingsCheck.h"
#include "localization/LocalizationSettings.h"
#include "platform/AssetError.h"
#include "platform/JsonText.h"
#include "platform/Record.h"
#include "platform/sdl/FontSettings.h"
#include "profile/AppSettings.h"
#include "profile/RewardAnimationLayout.h"
#include "session/ToolButtonLook.h"
#include "shell/AudioClipNames.h"
#include "theme/UIThemeSettings.h"

namespace {

// Fills a default record from the JSON; a failed read leaves through the exception that the caller
// catches.
template <class T>
void Read(const nlohmann::ordered_json& json) {
    T record{};
    Engine::ReadRecord(json, record, "fuzz.json");
    // Decided at compile time, so the check is not compiled for the other record types. Its
    // findings are dropped: it just has to finish.
    if constexpr (std::is_same_v<T, Tessera::GamePlaySettings>)
        (void)Tessera::CheckGamePlaySettings(record, "fuzz.json");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so the folder, assets root and silent log are set up once for the whole run, not per
    // input.
    static const ScratchAssets quiet;
    // Without a first byte there is nothing to pick a record with, and size - 1 below would wrap
    // round.
    if (size == 0)
        return 0;
    nlohmann::ordered_json json;
    try {
        json = Engine::JsonText::Parse(AsText(data + 1, size - 1), true);
    } catch (const Engine::JsonText::Error&) {
        // Text that is not JSON is an expected outcome, so the input ends normally.
        return 0;
    }
    try {
        // The remainder maps any byte to a record: 123, for example, gives 3, the localization
        // settings.
        switch (data[0] % 10) {
            case 0:
                Read<Tessera::GamePlaySettings>(json);
                break;
            case 1:
                Read<Tessera::AppSettings>(json);
                break;
            case 2:
                Read<Tessera::AdSettings>(json);
                break;
            case 3:
                Read<Tessera::LocalizationSettings>(json);
                break;
            case 4:
                Read<Tessera::UIThemeSettings>(json);
                break;
            case 5:
                Read<Tessera::BootSceneSettings>(json);
                break;
            case 6:
                Read<Engine::FontSettings>(json);
                break;
            case 7:
                Read<Tessera::ToolButtonLook>(json);
                break;
            case 8:
                Read<Tessera::AudioClipNames>(json);
                break;
            // Reached by remainder 9 alone.
            default:
                Read<Tessera::RewardAnimationLayout>(json);
                break;
        }
    } catch (const Engine::AssetError&) {
    }
    return 0;
}
