#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace Support {

/// Language families of the framework's text table.
enum class LanguageCSType { China = 1, Traditional = 2, Korea = 4 };

/// Reads the start-up configuration file (config/AppConfig.txt in the data folder) when it
/// starts, creating it first from the "AppConfig" text asset when it is absent, and publishes
/// the values in AppConfig and the logger. The file is never rewritten afterwards, so hand
/// edits persist.
///
/// One setting a line: "key value" (a space or a tab between). A line without a value, or a
/// value a key cannot take, is skipped with a warning that names the line (the first
/// kMaxWarnings of them; the rest are counted); "#" starts a comment line; unknown keys are
/// kept in AppConfig::otherValues. Values of identifiers and keys are never logged. Only a
/// regular file of at most kMaxFileBytes is read: anything else is left alone with a warning.
class InitConfig : public Engine::Component {
public:
    static constexpr int LOW_MEMORY = 1500;
    static constexpr const char* kRelativePath = "config/AppConfig.txt";
    /// The file is read only when it is a regular file of at most this size (it is a few
    /// lines; anything bigger is not a configuration).
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    /// Lines skipped with a warning of their own; the rest are counted in one more.
    static constexpr int kMaxWarnings = 20;
    /// Used when the "AppConfig" asset is missing.
    static const char* const kFallbackTemplate;

    // Designer-set switches, copied into AppConfig by ReadConfigInside.
    bool noUpdate = false;
    bool useLocalUrl = false;
    bool useLocalIP = true;
    bool useInsideData = true;
    bool useOutsideResource = false;
    bool useOutsideData = false;
    bool useOutsideLua = false;
    bool useOutsideUI = false;
    bool useInsideUI = false;
    bool ShowLogOnUI = false;
    bool ShowFPS = false;
    bool isDebug = false;
    bool useSdk = false;
    bool showDie = false;
    bool UseLocalLua = false;
    float timeScale = 1.0f;
    int testPtId = 0;
    bool noServiceState = false;
    std::string encryptKey;
    std::string verStr = "1.0.1";
    int LanguageType = 1;
    std::map<std::string, std::string> versonTranslateDict;

    static inline int systemMemorySize = 2000;
    /// Remote bases of the asset loader (deployment content; nothing here sets them).
    static inline std::string resBaseUrl, dataBaseUrl;
    static inline bool _showDie = false;

    static InitConfig* Instance();

    void CheckConfig();
    void ReadConfigOutside();
    void ResetAllConfig() { ReadConfigOutside(); }
    void ReadConfigInside();
    static void CreateConfigOutSide(const std::filesystem::path& path);
    void CheckSystemInfo();

    /// What a key of the file sets.
    enum class KeyKind { Bool, String, Int, CipherKey, Unknown };
    static KeyKind KindOf(std::string_view key);
    /// One setting line: the key, and the value when the line has one (trimmed; empty after
    /// two spaces in a row); `extra` when more pieces follow, which are ignored.
    struct Line {
        std::string_view key;
        std::string_view value;
        bool hasValue = false;
        bool extra = false;
    };
    /// nullopt for a blank line and a "#" comment.
    static std::optional<Line> SplitLine(std::string_view raw);
    /// Every setting line of a file's text, with its 1-based line number.
    static void ForEachSetting(std::string_view text,
                               const std::function<void(int, const Line&)>& each);
    /// A whole decimal number, nothing else.
    static bool ParseInt(std::string_view value, int& out);

    /// Applies the text of a configuration file; `source` names it in warnings.
    void ApplyConfigText(std::string_view text, std::string_view source);
    static std::filesystem::path ConfigPath();
    /// The text of the file when it is a regular file within kMaxFileBytes; otherwise nullopt
    /// and what is wrong with it. Never waits on a pipe or a device.
    static std::optional<std::string> ReadBounded(const std::filesystem::path& path,
                                                  std::string& problem);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstUpdate() override;
    void OnDestroyed() override;
    void OnAppQuit() override;

private:
    bool ApplyLine(std::string_view key, std::string_view value);
};

}  // namespace Support
