#pragma once

#include <map>
#include <string>
#include <vector>

namespace Support {

/// The start-up switches and identifiers the configuration file sets (class-level settings).
/// Keys the reader does not know are kept in `otherValues`, so framework code can use a key
/// of its own without a reader change.
struct AppConfig {
    // The framework's own switches and identifiers, kept as the framework lists them: the
    // reader sets them from the file, but nothing in this game reads them (isDebug,
    // showDebugOnUI, cipherKey, reportUrl and reportTimeoutMs excepted).
    static inline bool noUpdate = false;
    static inline bool useLocalUrl = false;
    static inline bool useInsideData = false;
    static inline bool useOutsideResource = false;
    static inline bool useOutsideData = false;
    static inline bool useOutsideLua = false;
    static inline bool useOutsideUI = false;
    static inline bool encryptPath = true;
    static inline bool useInsideUI = false;
    static inline bool ShowFPS = false;
    static inline bool isDebug = false;
    /// Whether the log overlay lists debug lines too (the log file always keeps them).
    static inline bool showDebugOnUI = true;
    static inline bool useSDK = true;
    static inline bool testApp = false;
    static inline int testPTID = 0;
    static inline bool noServiceState = false;
    static inline std::string channelId;
    static inline std::string gameId;
    static inline std::string subGameId;
    static inline std::string productId;
    static inline std::string secretKey;
    static inline std::string appid;
    static inline std::string appkey;
    static inline int testDownRate = 0;
    static inline std::string appConfigTestCdn;
    static inline bool isLowMemroy = false;
    /// The asset loader's debug switch ("debugRes").
    static inline bool debugRes = false;
    /// The 8-byte key of the framework's string cipher ("testEncryptKey").
    static inline std::string cipherKey = "        ";
    /// Where error reports are posted ("reportUrl"); empty sends nothing.
    static inline std::string reportUrl;
    /// Time-out of one report in milliseconds ("reportTimeoutMs").
    static inline int reportTimeoutMs = 10000;
    static inline std::map<std::string, std::string> otherValues;
    // Kept for the framework's other pieces; nothing here reads or sets them.
    static inline bool SDKInit = false;
    static inline std::string channelName;
    static inline std::string isMusicingMusicing = "0";
    static inline int intJHSDK = 0;
    static inline std::string localVer;
    static inline bool debugLua = false;
    static inline int initBrightness = 0;
    static inline bool dynamicScene = true;
    static inline bool destroyNoneVisSceneObj = false;
    static inline bool testMap = false;

    static constexpr bool EDITOR_DEBUG = false;

    /// Every value back to its start value.
    static void ResetToDefaults();
    /// The identifiers and keys that must never reach a log line or a report.
    static std::vector<std::string> Secrets();
};

}  // namespace Support
