#include "support/InitConfig.h"

#include <algorithm>
#include <charconv>
#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// The instance that Instance() hands out. It is not owned: OnFirstUpdate sets it and OnDestroyed
// clears it, so it does not outlive the component.
InitConfig* registered = nullptr;

// Stream formatting drops trailing zeros: 0.5 gives "0.5", where std::to_string would give
// "0.500000".
std::string Seconds(double t) {
    std::ostringstream out;
    out << t;
    return out.str();
}

double GameTime() {
    const Engine::Scene* scene = Engine::Scene::Current();
    return scene ? scene->Time() : 0.0;
}

}  // namespace

// Before the first update has registered a component, this searches the current scene and keeps
// what it finds. A failed search leaves the pointer null, so the next call searches again; callers
// must expect null.
InitConfig* InitConfig::Instance() {
    if (registered == nullptr) {
        if (Engine::Scene* scene = Engine::Scene::Current())
            registered = scene->FindComponent<InitConfig>(true);
    }
    return registered;
}

// An empty path means that the data folder is not known yet; ReadConfigOutside then leaves the
// settings as they are.
fs::path InitConfig::ConfigPath() {
    const fs::path& folder = Engine::DataFolder::Get();
    return folder.empty() ? fs::path() : folder / kRelativePath;
}

void InitConfig::OnFirstUpdate() {
    LoggerHelper::Debug("testload  InitConfig start tm:" + Seconds(GameTime()));
    registered = this;
    LoggerHelper::Start();
    // Must come before the steps below: isDebug, reportUrl and reportTimeoutMs can all be set by
    // the file.
    CheckConfig();
    // The two masks differ only in the lowest bit (63 is 111111, 62 is 111110 in binary), so that
    // one level is logged in debug mode alone.
    LoggerHelper::SetCurrentLogLevels(LogLevelMask(AppConfig::isDebug ? 63 : 62));
    // Runs before the reporter starts because the memory size is copied into its fields below.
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

void InitConfig::OnCreated() {
    // Nothing is written before the secrets of the configuration are known.
    LoggerHelper::HoldUntilSecrets();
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
    // Another instance may have registered itself since; its registration must survive this one's
    // end.
    if (registered == this)
        registered = nullptr;
    LoggerHelper::ListenToPlatformLog(false);
    LoggerHelper::Dispose();
    LoggerHelper::Release();
}

void InitConfig::CheckConfig() {
    LoggerHelper::Debug("testload  CheckConfig end tm:" + Seconds(GameTime()));
    ReadConfigOutside();
    // Also without a file: the lines held until now are written.
    LoggerHelper::SetSecrets(AppConfig::Secrets());
    LoggerHelper::Debug("testload  ReadConfigOutside end tm:" + Seconds(GameTime()));
}

std::optional<std::string> InitConfig::ReadBounded(const fs::path& path, std::string& problem) {
#if defined(__unix__) || defined(__APPLE__)
    // Opened without waiting (a named pipe would hang every start) and checked on the open
    // file itself, so nothing can be swapped in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        problem = "cannot be opened";
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> text;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = "is not a regular file";
    } else if (info.st_size > static_cast<off_t>(kMaxFileBytes)) {
        problem = "is larger than " + std::to_string(kMaxFileBytes) + " bytes";
    } else {
        std::string read;
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            read.append(buffer, static_cast<std::size_t>(got));
            // A file that grows while it is read is held to the same bound.
            if (read.size() > kMaxFileBytes)
                break;
        }
        if (read.size() > kMaxFileBytes)
            problem = "is larger than " + std::to_string(kMaxFileBytes) + " bytes";
        else
            text = std::move(read);
    }
    ::close(fd);
    return text;
#else
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        problem = "is not a regular file";
        return std::nullopt;
    }
    const auto size = fs::file_size(path, ec);
    if (ec || size > kMaxFileBytes) {
        problem = "is larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "cannot be opened";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
#endif
}

void InitConfig::ReadConfigOutside() {
    const fs::path path = ConfigPath();
    if (path.empty())
        return;
    // Anything at the path, a link included, is the player's: a link that leads nowhere is
    // not written through.
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec)))
        CreateConfigOutSide(path);
    if (!fs::exists(fs::symlink_status(path, ec)))
        return;
    std::string problem;
    const std::optional<std::string> text = ReadBounded(path, problem);
    if (!text) {
        LoggerHelper::Warning(path.filename().string() + " " + problem +
                              "; it is not read and every setting keeps its start value");
        return;
    }
    ApplyConfigText(*text, path.string());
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
    // Reached when the asset is missing, fails to load or is empty. In each case the built-in
    // template is written instead.
    if (text.empty()) {
        LoggerHelper::Error("找不到AppConfig配置");
        text = kFallbackTemplate;
    }
    // A folder or file that cannot be made leaves every setting at its start value.
    std::error_code ec;
    // Opening a file for writing does not create its parent folders, so they have to exist first.
    fs::create_directories(path.parent_path(), ec);
    // Binary mode writes the template's "\r\n" unchanged; text mode on Windows would turn it into
    // "\r\r\n".
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out)
        out << text;
}

void InitConfig::ApplyConfigText(std::string_view text, std::string_view source) {
    if (text.empty())
        return;
    AppConfig::useInsideUI = false;
    // A file of thousands of broken lines must not fill the log: the first few are named.
    int skipped = 0;
    const auto warn = [&](const std::string& warning) {
        if (++skipped <= kMaxWarnings)
            LoggerHelper::Warning(warning);
    };
    ForEachSetting(text, [&](int number, const Line& line) {
        const std::string where = std::string(source) + " line " + std::to_string(number);
        if (!line.hasValue) {
            warn(where + ": \"" + std::string(line.key) + "\" has no value; the line is skipped");
        } else if (!ApplyLine(line.key, line.value)) {
            // The value is not shown: it may be an identifier or a key.
            warn(where + ": the value of \"" + std::string(line.key) +
                 "\" is not a whole number; the line is skipped");
        }
    });
    if (skipped > kMaxWarnings) {
        LoggerHelper::Warning(std::string(source) + ": " + std::to_string(skipped - kMaxWarnings) +
                              " more lines are skipped");
    }
    LoggerHelper::SetSecrets(AppConfig::Secrets());
}

namespace {

struct BoolKey {
    const char* key;
    bool* field;
};
const BoolKey kBools[] = {
    {"noUpdate", &AppConfig::noUpdate},
    {"useLocalUrl", &AppConfig::useLocalUrl},
    {"useOutsideResource", &AppConfig::useOutsideResource},
    {"useOutsideData", &AppConfig::useOutsideData},
    {"useOutsideLua", &AppConfig::useOutsideLua},
    {"useOutsideUI", &AppConfig::useOutsideUI},
    {"encryptPath", &AppConfig::encryptPath},
    {"ShowFPS", &AppConfig::ShowFPS},
    {"isDebug", &AppConfig::isDebug},
    {"showDebugOnUI", &AppConfig::showDebugOnUI},
    {"useSDK", &AppConfig::useSDK},
    {"testApp", &AppConfig::testApp},
    {"noServiceState", &AppConfig::noServiceState},
    {"debugRes", &AppConfig::debugRes},
};
const std::pair<const char*, std::string*> kStrings[] = {
    {"channelId", &AppConfig::channelId}, {"gameId", &AppConfig::gameId},
    {"subGameId", &AppConfig::subGameId}, {"productId", &AppConfig::productId},
    {"secretKey", &AppConfig::secretKey}, {"appid", &AppConfig::appid},
    {"appkey", &AppConfig::appkey},       {"testCdn", &AppConfig::appConfigTestCdn},
    {"reportUrl", &AppConfig::reportUrl},
};
// "LanguageType" sets the component's own field; the others are class-level.
const std::pair<const char*, int*> kInts[] = {{"testPTID", &AppConfig::testPTID},
                                              {"testDownRate", &AppConfig::testDownRate},
                                              {"reportTimeoutMs", &AppConfig::reportTimeoutMs},
                                              {"LanguageType", nullptr}};
constexpr const char* kShowLogKey = "showLogOnUI";
constexpr const char* kCipherKey = "testEncryptKey";

// The first `count` characters of a UTF-8 text, padded with spaces to `count`.
std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::string out;
    std::size_t taken = 0;
    // Steps by whole characters, using the lead byte to tell their length: 0xC3 starts two bytes,
    // 0xE4 three, 0xF0 four. Other bytes count as one character each.
    for (std::size_t at = 0; at < text.size() && taken < count; ++taken) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        // A character cut off at the end of the text must not push `at` past the end.
        length = std::min(length, text.size() - at);
        out.append(text.substr(at, length));
        at += length;
    }
    // `taken` cannot exceed `count`, so the subtraction does not wrap. "abc" with a count of 8
    // gets five spaces.
    out.append(count - taken, ' ');
    return out;
}

}  // namespace

InitConfig::KeyKind InitConfig::KindOf(std::string_view key) {
    for (const BoolKey& b : kBools) {
        if (key == b.key)
            return KeyKind::Bool;
    }
    if (key == kShowLogKey)
        return KeyKind::Bool;
    for (const auto& entry : kStrings) {
        if (key == entry.first)
            return KeyKind::String;
    }
    for (const auto& entry : kInts) {
        if (key == entry.first)
            return KeyKind::Int;
    }
    if (key == kCipherKey)
        return KeyKind::CipherKey;
    return KeyKind::Unknown;
}

bool InitConfig::ParseInt(std::string_view value, int& out) {
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), out);
    // Both tests are needed: "99999999999" fails on range, while "12x" parses as 12 but stops
    // before the end. A leading minus is accepted, a leading plus is not.
    return ec == std::errc() && ptr == value.data() + value.size();
}

void InitConfig::ForEachSetting(std::string_view text,
                                const std::function<void(int, const Line&)>& each) {
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        // The views in the Line point into the caller's text and are valid only as long as it is.
        const std::optional<Line> line = SplitLine(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line)
            each(number, *line);
    }
}

std::optional<InitConfig::Line> InitConfig::SplitLine(std::string_view raw) {
    const std::string_view line = Engine::TrimBlanks(raw);
    if (line.empty() || line.front() == '#')
        return std::nullopt;
    Line out;
    // Any blank parts key and value: a tab typed in an editor is no missing value.
    constexpr std::string_view kBlanks = " \t";
    const std::size_t space = line.find_first_of(kBlanks);
    out.key = line.substr(0, space);
    if (space == std::string_view::npos)
        return out;
    out.hasValue = true;
    const std::string_view rest = line.substr(space + 1);
    const std::size_t end = rest.find_first_of(kBlanks);
    out.value = Engine::TrimBlanks(rest.substr(0, end));
    out.extra = end != std::string_view::npos;
    return out;
}

bool InitConfig::ApplyLine(std::string_view key, std::string_view value) {
    for (const BoolKey& b : kBools) {
        if (key == b.key) {
            *b.field = value == "true";  // "True" and "1" are false
            return true;
        }
    }
    if (key == kShowLogKey) {
        LoggerHelper::SetShowLogLocal(value == "true");
        return true;
    }
    for (const auto& [name, field] : kStrings) {
        if (key == name) {
            // An empty value keeps the current string and still counts as handled, so no warning
            // follows.
            if (!value.empty())
                *field = std::string(value);
            return true;
        }
    }
    for (const auto& [name, field] : kInts) {
        if (key != name)
            continue;
        if (value.empty())
            return true;
        // Parsed into a local first, because "12x" would otherwise leave 12 in the setting
        // although the line is rejected.
        int parsed = 0;
        if (!ParseInt(value, parsed))
            return false;
        *(field != nullptr ? field : &LanguageType) = parsed;
        return true;
    }
    if (key == kCipherKey) {
        // Eight characters (not bytes), so a key of wider characters is not cut mid-way.
        if (!value.empty())
            AppConfig::cipherKey = FirstCharacters(value, 8);
        return true;
    }
    // Keys match case-sensitively, so "showfps" ends up here without a warning. A repeated key
    // keeps its last value.
    AppConfig::otherValues[std::string(key)] = std::string(value);
    return true;
}

// Overwrites what the file set for these switches, so whichever of this and ReadConfigOutside runs
// last wins.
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
    // sysconf returns -1 when it cannot tell; the preset size of 2000 then stays, which is above
    // LOW_MEMORY. Otherwise bytes become mebibytes: 2097152 pages of 4096 bytes give 8192. The
    // product is widened first, as it can exceed a 32-bit long.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && pageSize > 0)
        systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize >> 20);
#endif
    AppConfig::isLowMemroy = systemMemorySize < LOW_MEMORY;
}

}  // namespace Support
