#include "support/InitConfig.h"

#include <charconv>
#if defined(__unix__)
#include <unistd.h>
#endif
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/Assets.h"
#include "platform/DataFolder.h"
#include "platform/Formats.h"
#include "platform/Scene.h"
#include "support/AppConfig.h"
#include "support/LoggerHelper.h"

namespace Support {

namespace fs = std::filesystem;

const char* const InitConfig::kFallbackTemplate =
    "noUpdate false\r\nuseLocalUrl false\r\nuseOutsideResource false\r\nuseOutsideData false\r\n"
    "useOutsideLua false\r\nuseOutsideUI false\r\nencryptPath false\r\nshowLogOnUI false\r\n"
    "ShowFPS false\r\nnoDebug true\r\nuseSDK false";

namespace {

InitConfig* registered = nullptr;

std::string Seconds(double t) {
    std::ostringstream out;
    out << t;
    return out.str();
}

double GameTime() {
    const Engine::Scene* scene = Engine::Scene::Current();
    return scene ? scene->Time() : 0.0;
}

struct BoolKey {
    const char* key;
    bool* field;
};

}  // namespace

InitConfig* InitConfig::Instance() {
    if (registered == nullptr) {
        if (Engine::Scene* scene = Engine::Scene::Current())
            registered = scene->FindComponent<InitConfig>(true);
    }
    return registered;
}

fs::path InitConfig::ConfigPath() {
    const fs::path& folder = Engine::DataFolder::Get();
    return folder.empty() ? fs::path() : folder / kRelativePath;
}

void InitConfig::OnFirstUpdate() {
    LoggerHelper::Debug("testload  InitConfig start tm:" + Seconds(GameTime()));
    registered = this;
    LoggerHelper::Start();
    CheckConfig();
    LoggerHelper::SetCurrentLogLevels(LogLevelMask(AppConfig::isDebug ? 63 : 62));
    CheckSystemInfo();
    if (!AppConfig::reportUrl.empty()) {
        if (ErrorReporter::IsAcceptedUrl(AppConfig::reportUrl)) {
            ErrorReporter::Fields fields;
            fields.systemMemorySize = systemMemorySize;
            LoggerHelper::StartPostError({AppConfig::reportUrl, AppConfig::reportTimeoutMs, 64},
                                         std::move(fields));
        } else {
            LoggerHelper::Warning(
                "reportUrl is neither https: nor a loopback http: address; "
                "no error reports are sent");
        }
    }
}

void InitConfig::OnEnabled() {
    // The platform's own warnings, errors and caught exceptions go to the log file (and the
    // error report) from here on.
    LoggerHelper::ListenToPlatformLog(true);
}

void InitConfig::OnDisabled() {
    LoggerHelper::ListenToPlatformLog(false);
}

void InitConfig::OnAppQuit() {
    // Neither thread may keep the app from ending: a post in flight is cancelled, and the
    // log files are closed with every line on disk.
    LoggerHelper::Dispose();
    LoggerHelper::Release();
}

void InitConfig::OnDestroyed() {
    if (registered == this)
        registered = nullptr;
    LoggerHelper::ListenToPlatformLog(false);
    LoggerHelper::Dispose();
    LoggerHelper::Release();
}

void InitConfig::CheckConfig() {
    LoggerHelper::Debug("testload  CheckConfig end tm:" + Seconds(GameTime()));
    ReadConfigOutside();
    LoggerHelper::Debug("testload  ReadConfigOutside end tm:" + Seconds(GameTime()));
}

void InitConfig::ReadConfigOutside() {
    const fs::path path = ConfigPath();
    if (path.empty())
        return;
    std::error_code ec;
    if (!fs::exists(path, ec))
        CreateConfigOutSide(path);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return;
    std::ostringstream text;
    text << in.rdbuf();
    ApplyConfigText(text.str(), path.string());
}

void InitConfig::CreateConfigOutSide(const fs::path& path) {
    std::string text;
    if (Engine::Assets::Exists("AppConfig", ".txt")) {
        try {
            text = Engine::Assets::LoadText("AppConfig.txt");
        } catch (const std::exception&) {
            text.clear();
        }
    }
    if (text.empty()) {
        LoggerHelper::Error("找不到AppConfig配置");
        text = kFallbackTemplate;
    }
    // A folder or file that cannot be made leaves every setting at its start value.
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out)
        out << text;
}

void InitConfig::ApplyConfigText(std::string_view text, std::string_view source) {
    if (text.empty())
        return;
    AppConfig::useInsideUI = false;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::string_view line = Engine::TrimBlanks(raw);
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t space = line.find(' ');
        const std::string_view key = line.substr(0, space);
        std::string_view value;
        if (space != std::string_view::npos) {
            const std::string_view rest = line.substr(space + 1);
            value = Engine::TrimBlanks(rest.substr(0, rest.find(' ')));
        }
        const std::string where = std::string(source) + " line " + std::to_string(number);
        if (space == std::string_view::npos) {
            LoggerHelper::Warning(where + ": \"" + std::string(key) +
                                  "\" has no value; the line is skipped");
            continue;
        }
        if (!ApplyLine(key, value)) {
            // The value is not shown: it may be an identifier or a key.
            LoggerHelper::Warning(where + ": the value of \"" + std::string(key) +
                                  "\" is not a whole number; the line is skipped");
        }
    }
    LoggerHelper::SetSecrets(AppConfig::Secrets());
}

bool InitConfig::ApplyLine(std::string_view key, std::string_view value) {
    static const BoolKey bools[] = {
        {"noUpdate", &AppConfig::noUpdate},
        {"useLocalUrl", &AppConfig::useLocalUrl},
        {"useOutsideResource", &AppConfig::useOutsideResource},
        {"useOutsideData", &AppConfig::useOutsideData},
        {"useOutsideLua", &AppConfig::useOutsideLua},
        {"useOutsideUI", &AppConfig::useOutsideUI},
        {"encryptPath", &AppConfig::encryptPath},
        {"ShowFPS", &AppConfig::ShowFPS},
        {"isDebug", &AppConfig::isDebug},
        {"useSDK", &AppConfig::useSDK},
        {"testApp", &AppConfig::testApp},
        {"noServiceState", &AppConfig::noServiceState},
        {"debugRes", &AppConfig::debugRes},
    };
    for (const BoolKey& b : bools) {
        if (key == b.key) {
            *b.field = value == "true";  // "True" and "1" are false
            return true;
        }
    }
    if (key == "showLogOnUI") {
        LoggerHelper::SetShowLogLocal(value == "true");
        return true;
    }
    const std::pair<const char*, std::string*> strings[] = {
        {"channelId", &AppConfig::channelId}, {"gameId", &AppConfig::gameId},
        {"subGameId", &AppConfig::subGameId}, {"productId", &AppConfig::productId},
        {"secretKey", &AppConfig::secretKey}, {"appid", &AppConfig::appid},
        {"appkey", &AppConfig::appkey},       {"testCdn", &AppConfig::appConfigTestCdn},
        {"reportUrl", &AppConfig::reportUrl},
    };
    for (const auto& [name, field] : strings) {
        if (key == name) {
            if (!value.empty())
                *field = std::string(value);
            return true;
        }
    }
    int* const ints[] = {&AppConfig::testPTID, &AppConfig::testDownRate, &LanguageType,
                         &AppConfig::reportTimeoutMs};
    const char* const intKeys[] = {"testPTID", "testDownRate", "LanguageType", "reportTimeoutMs"};
    for (std::size_t i = 0; i < std::size(ints); ++i) {
        if (key != intKeys[i])
            continue;
        if (value.empty())
            return true;
        int parsed = 0;
        const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        if (ec != std::errc() || ptr != value.data() + value.size())
            return false;
        *ints[i] = parsed;
        return true;
    }
    if (key == "testEncryptKey") {
        if (!value.empty()) {
            std::string k(value.substr(0, 8));
            k.resize(8, ' ');
            AppConfig::cipherKey = k;
        }
        return true;
    }
    AppConfig::otherValues[std::string(key)] = std::string(value);
    return true;
}

void InitConfig::ReadConfigInside() {
    AppConfig::noUpdate = noUpdate;
    AppConfig::useLocalUrl = useLocalUrl;
    AppConfig::useInsideData = useInsideData;
    AppConfig::useOutsideResource = useOutsideResource;
    AppConfig::useOutsideData = useOutsideData;
    AppConfig::useOutsideLua = useOutsideLua;
    AppConfig::useOutsideUI = useOutsideUI;
    AppConfig::useInsideUI = useInsideUI;
    AppConfig::ShowFPS = ShowFPS;
    AppConfig::isDebug = isDebug;
    AppConfig::noServiceState = noServiceState;
    AppConfig::useSDK = useSdk;
    AppConfig::testPTID = testPtId;
    LoggerHelper::SetShowLogLocal(ShowLogOnUI);
}

void InitConfig::CheckSystemInfo() {
#if defined(__unix__)
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && pageSize > 0)
        systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize >> 20);
#endif
    AppConfig::isLowMemroy = systemMemorySize < LOW_MEMORY;
}

}  // namespace Support
