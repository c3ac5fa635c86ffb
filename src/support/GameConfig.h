#pragma once

#include <string>
#include <vector>

namespace Support {

/// Base addresses and version texts the asset loader builds remote paths from (deployment
/// content: nothing here assigns the addresses).
struct GameConfig {
    static constexpr const char* assetBase = "";
    static constexpr const char* modelBase = "/res/model";
    static constexpr const char* mapBase = "/res/map";
    static inline std::string resBaseUrl, appBaseUrl, srvListUrl, dataBaseUrl, upbyteUrl,
        downbyteUrl, dbBaseUrl, baseUrl, mineUrl, selectzoneUrl, getzonesUrl, noticUrl, testCdnUrl,
        testPhpUrl, phpUrl, commUrl, serverUrl;
    static inline std::vector<std::string> baseUrlArr;
    static inline int resVersion = 0;
    static inline bool LuaEncode = false;
    static inline std::string appVer, resVer, uiVer;
};

}  // namespace Support
