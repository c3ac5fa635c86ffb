#include "support/AppConfig.h"

namespace Support {

void AppConfig::ResetToDefaults() {
    noUpdate = useLocalUrl = useInsideData = useOutsideResource = useOutsideData = false;
    useOutsideLua = useOutsideUI = useInsideUI = ShowFPS = isDebug = testApp = false;
    noServiceState = isLowMemroy = debugRes = false;
    encryptPath = true;
    showDebugOnUI = true;
    useSDK = true;
    testPTID = testDownRate = 0;
    channelId.clear();
    gameId.clear();
    subGameId.clear();
    productId.clear();
    secretKey.clear();
    appid.clear();
    appkey.clear();
    appConfigTestCdn.clear();
    cipherKey = "        ";
    reportUrl.clear();
    reportTimeoutMs = 10000;
    otherValues.clear();
    SDKInit = debugLua = destroyNoneVisSceneObj = testMap = false;
    dynamicScene = true;
    channelName.clear();
    isMusicingMusicing = "0";
    intJHSDK = initBrightness = 0;
    localVer.clear();
}

// Returns copies, empty entries included, so a list taken before the settings change is out of
// date.
std::vector<std::string> AppConfig::Secrets() {
    return {channelId, gameId, subGameId, productId, secretKey, appid, appkey, cipherKey};
}

}  // namespace Support
